#pragma once
// A serial port for tests: records what is written, lets the test feed
// bytes, and can play a radio modem that answers "OK" to AT commands.
// Received bytes are announced on the next pending-events turn, as a real
// port would, not inside the write that provoked them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SerialPort.h"

namespace orvane::test {

struct FakePortState {
  bool exists = true;        // false: opening fails with "no such port"
  bool modemAnswers = true;  // answer AT commands
  std::string answer = "\r\nOK\r\n";
  bool open = false;
  std::string device;
  std::vector<std::string> writes;                  // every Write, in order
  std::string input;                                // bytes waiting to be read
  std::vector<int> pendingEvents;                   // raised by Pump()
  int writeError = 0;                               // returned by Write while open
  std::optional<bool> dsr;                          // the DSR line; nothing: the device cannot tell
  int lastError = 0;                                // what TakeLastError gives next
  std::function<void(const std::string&)> onWrite;  // e.g. a station model
  std::function<void()> onClose;                    // after an open port closed
  platform::SerialPort* port = nullptr;

  void Feed(const std::string& bytes) {
    input += bytes;
    pendingEvents.push_back(platform::SerialPort::kEventReceive);
  }
  // Raises the pending events; returns whether any was raised.
  bool Pump() {
    if (!port || pendingEvents.empty()) return false;
    auto events = std::move(pendingEvents);
    pendingEvents.clear();
    for (int e : events)
      if (port->onEvent) port->onEvent(e);
    return true;
  }
  std::string AllWritten() const {
    std::string s;
    for (const auto& w : writes) s += w;
    return s;
  }
};

class FakeSerialPort final : public platform::SerialPort {
 public:
  explicit FakeSerialPort(std::shared_ptr<FakePortState> s) : s_(std::move(s)) { s_->port = this; }
  ~FakeSerialPort() override {
    if (s_->port == this) s_->port = nullptr;
  }
  int Open(const std::string& device, const platform::SerialSettings&) override {
    s_->device = device;
    if (!s_->exists) return s_->lastError = kErrInvalidPort;
    s_->open = true;
    return 0;
  }
  void Close() override {
    const bool was = s_->open;
    s_->open = false;
    if (was && s_->onClose) s_->onClose();
  }
  bool IsOpen() const override { return s_->open; }
  int Write(std::string_view bytes) override {
    if (!s_->open) return s_->lastError = kErrPortNotOpen;
    if (s_->writeError) return s_->lastError = s_->writeError;
    std::string b(bytes);
    s_->writes.push_back(b);
    if (s_->modemAnswers && b.size() >= 2 && b.compare(0, 2, "AT") == 0 && b.compare(0, 3, "ATD") != 0)
      s_->Feed(s_->answer);
    if (s_->modemAnswers && b == "+++") s_->Feed(s_->answer);
    if (s_->onWrite) s_->onWrite(b);
    return 0;
  }
  std::optional<bool> DsrLine() const override { return s_->open ? s_->dsr : std::nullopt; }
  std::string ReadAll() override {
    std::string b = std::move(s_->input);
    s_->input.clear();
    return b;
  }
  int TakeLastError() override {
    const int e = s_->lastError;
    s_->lastError = 0;
    return e;
  }

 private:
  std::shared_ptr<FakePortState> s_;
};

class FakeSerialPortFactory final : public platform::SerialPortFactory {
 public:
  std::shared_ptr<FakePortState> state = std::make_shared<FakePortState>();
  std::unique_ptr<platform::SerialPort> Create() override { return std::make_unique<FakeSerialPort>(state); }
};

}  // namespace orvane::test
