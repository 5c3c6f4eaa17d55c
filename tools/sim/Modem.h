#pragma once
// The radio modem's command mode: "AT" commands ended by a carriage return,
// answered "OK"; "ATD<channel>" goes online. The caller feeds command-mode
// bytes here and online bytes to the stations, and calls Escape when "+++"
// counts as the escape (EscapeGuard).
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Bytes.h"

namespace orvane::sim {

struct ModemOptions {
  int group = 1;
  int channel = -1;        // -1: any channel
  bool silent = false;     // answers nothing
  bool lowercase = false;  // "ok" instead of "OK"
};

class Modem {
 public:
  explicit Modem(const ModemOptions& options) : options_(options) {}

  bool Online() const { return online_; }
  // One byte in command mode: echo and replies are appended to `reply`,
  // state changes to `events` ("ONLINE g ch", "HANGUP g").
  void CommandByte(std::uint8_t byte, Bytes& reply, std::vector<std::string>& events);
  // The escape "+++" online: back to command mode.
  void Escape(Bytes& reply, std::vector<std::string>& events);
  // Power-up state: command mode, echo on.
  void Reset();

 private:
  void Execute(const std::string& line, Bytes& reply, std::vector<std::string>& events);
  void Say(const std::string& text, Bytes& reply) const;

  ModemOptions options_;
  bool online_ = false;
  bool echo_ = true;
  std::string line_;
};

}  // namespace orvane::sim
