#pragma once
// Serial ports that lead to a station's maintenance console as the
// simulator plays it (sim::ConsoleSim, the model pluvet-sim runs), in
// process and on the current clock: what the program writes reaches the
// console at once, and each reply can be read once the clock's tick has
// reached it (a reply after "resetall" comes seconds later). Point the
// registry's COMn at Device() to put the console on port n. The console's
// port can be closed as a vanished device would be, and its DSR line set.
// Header-only: a test that includes it links pluvet_sim_core.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "sim/Config.h"
#include "sim/ConsoleSim.h"
#include "sim/GroupSim.h"

namespace orvane::test {

class SimConsole final : public platform::SerialPortFactory {
 public:
  // `options` as pluvet-sim takes them; the console of station `station`
  // of group `group` is played.
  SimConsole(const std::vector<std::string>& options, int group, int station) {
    std::string error;
    auto config = sim::ParseOptions(options, error);
    if (!config) throw std::runtime_error("simulator options: " + error);
    config_ = *config;
    for (const sim::GroupSpec& g : config_.groups) {
      if (g.number == group) radio_ = std::make_unique<sim::GroupSim>(config_, g);
    }
    sim::Station* s = radio_ ? radio_->Stations().Find(station) : nullptr;
    if (!s) throw std::runtime_error("no such station for the console");
    console_ = std::make_unique<sim::ConsoleSim>(config_, group, *s);
  }

  static std::string Device() { return "console:"; }
  sim::ConsoleSim& Console() { return *console_; }
  bool IsOpen() const { return open_; }
  int Opens() const { return opens_; }
  const std::string& Written() const { return written_; }
  // The device goes away: at the next pending-events turn the port closes
  // and reports the loss, both at once, as the Qt port does.
  void Vanish() { lost_ = true; }
  // Bytes the console sends now, outside any reply (line noise, chatter).
  void Say(const std::string& bytes) { due_.push_back({platform::CurrentClock().TickMs(), bytes}); }
  std::optional<bool> dsr;  // the cable's DSR line; nothing: not reported
  // Raises a due device loss; returns whether one was raised (an idle hook).
  bool Pump() {
    if (!lost_ || !port_ || !port_->onEvent) return false;
    lost_ = false;
    open_ = false;
    port_->onEvent(platform::SerialPort::kEventDeviceLost);
    return true;
  }

  std::unique_ptr<platform::SerialPort> Create() override { return std::make_unique<Port>(*this); }

 private:
  struct Due {
    int64_t atMs;
    std::string bytes;
  };

  class Port final : public platform::SerialPort {
   public:
    explicit Port(SimConsole& c) : c_(c) {}
    ~Port() override {
      if (c_.port_ == this) c_.port_ = nullptr;
    }
    int Open(const std::string& device, const platform::SerialSettings&) override {
      if (device != Device()) return kErrInvalidPort;
      c_.port_ = this;
      c_.open_ = true;
      c_.lost_ = false;
      ++c_.opens_;
      return 0;
    }
    void Close() override {
      if (c_.port_ == this) c_.open_ = false;
    }
    bool IsOpen() const override { return c_.port_ == this && c_.open_; }
    int Write(std::string_view bytes) override {
      if (!IsOpen()) return kErrPortNotOpen;
      if (c_.lost_) return 0;  // gone, not yet noticed
      c_.written_.append(bytes);
      const platform::Clock& clock = platform::CurrentClock();
      const sim::GroupOutput out = c_.console_->Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                                     clock.UtcSeconds(), clock.TickMs());
      for (const auto& w : out.writes)
        c_.due_.push_back({clock.TickMs() + w.delayMs, std::string(w.bytes.begin(), w.bytes.end())});
      if (out.closePort) c_.Vanish();
      return 0;
    }
    std::string ReadAll() override {
      if (!IsOpen()) return {};
      const int64_t now = platform::CurrentClock().TickMs();
      std::string b;
      auto it = c_.due_.begin();
      while (it != c_.due_.end() && it->atMs <= now) {
        b += it->bytes;
        it = c_.due_.erase(it);
      }
      return b;
    }
    std::optional<bool> DsrLine() const override { return IsOpen() ? c_.dsr : std::nullopt; }

   private:
    SimConsole& c_;
  };

  sim::SimConfig config_;
  std::unique_ptr<sim::GroupSim> radio_;
  std::unique_ptr<sim::ConsoleSim> console_;
  platform::SerialPort* port_ = nullptr;
  bool open_ = false;
  bool lost_ = false;
  int opens_ = 0;
  std::string written_;
  std::vector<Due> due_;  // in the order written; delays only grow within a reply
};

}  // namespace orvane::test
