#pragma once
// Serial ports that lead to the station-network simulator's groups, in
// process: the program's requests go to the simulator's modem and stations
// (sim::GroupSim, the same model pluvet-sim runs) and their answers come
// back on the next pending-events turn (or, with KeepAnswerDelays, once
// the simulator's delay for them has passed). Each group has its own port
// state, so a test sees which group was opened, written to or closed. Point
// the registry's COMn at Device(g) to put group g on port n. Header-only: a
// test that includes it links pluvet_sim_core.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "sim/Config.h"
#include "sim/GroupSim.h"

namespace orvane::test {

class SimNetwork final : public platform::SerialPortFactory {
 public:
  struct GroupPort {
    std::unique_ptr<sim::GroupSim> sim;
    bool open = false;
    int opens = 0;
    std::string written;   // everything the program wrote
    std::string input;     // answers waiting to be read
    bool pending = false;  // a receive event is due
    bool lost = false;     // a device-lost event is due
    bool silent = false;   // nothing answers (the stations are out of reach)
    platform::SerialPort* port = nullptr;
  };

  // `options` as pluvet-sim takes them ("--stations", "1=1-3", ...).
  explicit SimNetwork(std::vector<std::string> options) {
    std::string error;
    auto config = sim::ParseOptions(options, error);
    if (!config) throw std::runtime_error("simulator options: " + error);
    config_ = *config;
    for (const sim::GroupSpec& g : config_.groups) {
      groups_[g.number].sim = std::make_unique<sim::GroupSim>(config_, g);
    }
  }

  static std::string Device(int group) { return "sim:" + std::to_string(group); }

  // From now on each answer comes when the simulator's delay for it has
  // passed on the clock of `timers` (the air time of --pace, --hop-delay
  // per hop), as the stations' answers come on the air: a test or a
  // benchmark then sees the program between two answers. Without it every
  // answer is there at the next turn. `timers` outlives the network.
  void KeepAnswerDelays(platform::TimerFactory& timers) {
    airTimer_ = timers.Create();
    airTimer_->onTimeout = [this] { Deliver(); };
  }
  GroupPort& Group(int group) { return groups_.at(group); }
  bool IsOpen(int group) { return groups_.count(group) && groups_[group].open; }
  int Opens(int group) { return groups_.count(group) ? groups_[group].opens : 0; }

  // Raises the due events of every port; returns whether any was raised.
  bool Pump() {
    bool any = false;
    for (auto& [number, g] : groups_) {
      if (!g.port || !g.port->onEvent) continue;
      if (g.lost) {
        g.lost = false;
        any = true;
        g.port->onEvent(platform::SerialPort::kEventDeviceLost);
        continue;
      }
      // The modem's own time: an escape whose guard time has run out.
      if (g.open) Emit(g, g.sim->Tick(platform::CurrentClock().TickMs()));
      if (g.pending) {
        g.pending = false;
        any = true;
        g.port->onEvent(platform::SerialPort::kEventReceive);
      }
    }
    return any;
  }

  std::unique_ptr<platform::SerialPort> Create() override { return std::make_unique<Port>(*this); }

 private:
  class Port final : public platform::SerialPort {
   public:
    explicit Port(SimNetwork& net) : net_(net) {}
    ~Port() override {
      if (g_ && g_->port == this) g_->port = nullptr;
    }
    int Open(const std::string& device, const platform::SerialSettings&) override {
      Close();
      g_ = nullptr;
      if (device.rfind("sim:", 0) != 0) return lastError_ = kErrInvalidPort;
      auto it = net_.groups_.find(std::atoi(device.c_str() + 4));
      if (it == net_.groups_.end()) return lastError_ = kErrInvalidPort;
      g_ = &it->second;
      g_->port = this;
      g_->open = true;
      ++g_->opens;
      g_->sim->PortReset();
      net_.DropOnAir(*g_);
      return 0;
    }
    void Close() override {
      if (g_ && g_->port == this) g_->open = false;
    }
    bool IsOpen() const override { return g_ && g_->port == this && g_->open; }
    int Write(std::string_view bytes) override {
      if (!IsOpen()) return lastError_ = kErrPortNotOpen;
      g_->written.append(bytes);
      if (g_->silent) return 0;
      const int64_t now = platform::CurrentClock().UtcSeconds();
      const sim::GroupOutput out = g_->sim->Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), now,
                                                 platform::CurrentClock().TickMs());
      net_.Emit(*g_, out);
      if (out.closePort) {
        g_->open = false;
        g_->lost = true;
      }
      return 0;
    }
    std::string ReadAll() override {
      if (!g_) return {};
      std::string b = std::move(g_->input);
      g_->input.clear();
      return b;
    }
    int TakeLastError() override {
      const int e = lastError_;
      lastError_ = 0;
      return e;
    }

   private:
    SimNetwork& net_;
    GroupPort* g_ = nullptr;
    int lastError_ = 0;
  };

  // What the simulator sends: at once, or kept until its delay has passed
  // (after what the group has waiting, so that its bytes keep their order).
  void Emit(GroupPort& g, const sim::GroupOutput& out) {
    for (const sim::Emission& w : out.writes) {
      std::string bytes(w.bytes.begin(), w.bytes.end());
      const bool waiting = std::any_of(onAir_.begin(), onAir_.end(), [&g](const OnAir& a) { return a.group == &g; });
      if (!airTimer_ || (w.delayMs <= 0 && !waiting)) {
        g.input += bytes;
        g.pending = true;
        continue;
      }
      int64_t due = platform::CurrentClock().TickMs() + w.delayMs;
      for (const OnAir& a : onAir_)
        if (a.group == &g) due = std::max(due, a.dueMs);
      onAir_.push_back({due, &g, std::move(bytes)});
    }
    ArmAirTimer();
  }
  void Deliver() {
    const int64_t now = platform::CurrentClock().TickMs();
    std::vector<OnAir> later;
    for (OnAir& a : onAir_) {
      if (a.dueMs > now) {
        later.push_back(std::move(a));
        continue;
      }
      a.group->input += a.bytes;
      a.group->pending = true;
    }
    onAir_ = std::move(later);
    ArmAirTimer();
  }
  // A port opened again hears nothing that was on its way before.
  void DropOnAir(GroupPort& g) {
    onAir_.erase(std::remove_if(onAir_.begin(), onAir_.end(), [&g](const OnAir& a) { return a.group == &g; }),
                 onAir_.end());
    ArmAirTimer();
  }
  void ArmAirTimer() {
    if (!airTimer_) return;
    airTimer_->Stop();
    if (onAir_.empty()) return;
    int64_t next = onAir_.front().dueMs;
    for (const OnAir& a : onAir_) next = std::min(next, a.dueMs);
    airTimer_->Start(static_cast<int>(std::max<int64_t>(next - platform::CurrentClock().TickMs(), 1)));
  }

  struct OnAir {
    int64_t dueMs = 0;
    GroupPort* group = nullptr;
    std::string bytes;
  };

  sim::SimConfig config_;
  std::map<int, GroupPort> groups_;
  std::unique_ptr<platform::Timer> airTimer_;
  std::vector<OnAir> onAir_;
};

}  // namespace orvane::test
