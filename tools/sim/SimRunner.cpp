/*
 * Drives the simulator. Start builds a lane for each group (4800 baud, paced by config, with a
 * GroupSim), then a lane for each console (9600, unpaced, bound to a station of a group built
 * before it), opening each port and printing its path. Run polls the open ports, feeds received
 * bytes to each lane's simulation, schedules the returned writes, ticks group simulations, reopens
 * lost ports after the configured delay and writes out due bytes. Times are microseconds on a
 * steady clock counted from construction.
 */
#include "sim/SimRunner.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>

namespace orvane::sim {

SimRunner::SimRunner(const SimConfig& config, std::ostream& out, std::ostream& log)
    : config_(config), out_(out), log_(log), started_(std::chrono::steady_clock::now()) {}

SimRunner::~SimRunner() {
  for (auto& lane : lanes_) {
    if (!lane->link.empty()) unlink(lane->link.c_str());
  }
}

std::int64_t SimRunner::NowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started_).count();
}

std::int64_t SimRunner::BaseNow() const {
  // With a configured epoch the base clock starts there and advances in whole seconds of steady
  // time, independent of the system clock; otherwise it is wall-clock seconds.
  if (config_.epoch) return *config_.epoch + NowUs() / 1000000;
  return static_cast<std::int64_t>(std::time(nullptr));
}

bool SimRunner::OpenPort(Lane& lane, std::string& error) {
  lane.port = lane.device.empty() ? Port::OpenPty(error) : Port::OpenDevice(lane.device, lane.baud, error);
  if (!lane.port) return false;
  if (!lane.link.empty()) {
    struct stat st {};
    // An existing symbolic link is replaced, but anything else at that path is refused rather than
    // removed.
    if (lstat(lane.link.c_str(), &st) == 0) {
      if (!S_ISLNK(st.st_mode)) {
        error = lane.link + " exists and is not a symbolic link";
        return false;
      }
      unlink(lane.link.c_str());
    }
    if (symlink(lane.port->Path().c_str(), lane.link.c_str()) != 0) {
      error = "cannot create link " + lane.link;
      return false;
    }
  }
  // Prints the port's own path, not the link.
  out_ << lane.label << ' ' << lane.port->Path() << '\n' << std::flush;
  return true;
}

void SimRunner::ClosePort(Lane& lane) {
  // The link goes with the port, as a device node goes with its unplugged
  // adapter. Left behind, it would name a pseudo-terminal number that the
  // system hands to the next program asking for one (another simulator),
  // and a program reopening its port through it would read that one's
  // answers, meant for another reader.
  if (!lane.link.empty()) unlink(lane.link.c_str());
  lane.port.reset();
  // Queued and unsent bytes are dropped, so a reopened port starts with nothing owed from before.
  lane.schedule.Clear();
  lane.unsent.clear();
  if (lane.radio) lane.radio->PortReset();
  // A console is named by its station ("CONSOLE 1.3" -> "1.3"), a group by its number.
  const std::string name = lane.console ? lane.label.substr(lane.label.find(' ') + 1) : std::to_string(lane.group);
  out_ << "PORTLOSS " << name << '\n' << std::flush;
  // With a negative delay reopenAtUs stays empty and the lane stays closed.
  if (config_.reopenAfterMs >= 0) lane.reopenAtUs = NowUs() + std::int64_t{config_.reopenAfterMs} * 1000;
}

bool SimRunner::Start(std::string& error) {
  for (const GroupSpec& groupSpec : config_.groups) {
    auto lane = std::make_unique<Lane>("GROUP " + std::to_string(groupSpec.number), groupSpec.number, groupSpec.device,
                                       groupSpec.link, 4800, config_.pace);
    lane->radio = std::make_unique<GroupSim>(config_, groupSpec);
    if (!OpenPort(*lane, error)) return false;
    lanes_.push_back(std::move(lane));
  }
  // Consoles are searched for among the group lanes only; when two groups share a number, the last
  // one decides.
  const std::size_t radioLanes = lanes_.size();
  for (const ConsoleSpec& consoleSpec : config_.consoles) {
    Station* station = nullptr;
    for (std::size_t i = 0; i < radioLanes; ++i) {
      if (lanes_[i]->group == consoleSpec.group) station = lanes_[i]->radio->Stations().Find(consoleSpec.station);
    }
    if (station == nullptr) {
      error = "no station " + std::to_string(consoleSpec.group) + "." + std::to_string(consoleSpec.station) +
              " for its console";
      return false;
    }
    auto lane = std::make_unique<Lane>(
        "CONSOLE " + std::to_string(consoleSpec.group) + "." + std::to_string(consoleSpec.station), consoleSpec.group,
        consoleSpec.device, consoleSpec.link, 9600, false);
    lane->console = std::make_unique<ConsoleSim>(config_, consoleSpec.group, *station);
    if (!OpenPort(*lane, error)) return false;
    lanes_.push_back(std::move(lane));
  }
  out_ << "READY\n" << std::flush;
  return true;
}

void SimRunner::Serve(Lane& lane) {
  std::uint8_t buffer[4096];
  for (;;) {
    const long n = lane.port->Read(buffer, sizeof buffer);
    // Neither an empty line (0) nor a failure (-1) closes the port here; closing comes from
    // Deliver or from poll errors in Run.
    if (n <= 0) return;
    if (config_.verbose) log_ << lane.label << ": received " << n << " bytes\n";
    const std::int64_t nowMs = NowUs() / 1000;
    const GroupOutput result = lane.radio ? lane.radio->Feed(buffer, static_cast<std::size_t>(n), BaseNow(), nowMs)
                                          : lane.console->Feed(buffer, static_cast<std::size_t>(n), BaseNow(), nowMs);
    // False means ClosePort ran and lane.port is now null, so the loop must not read again.
    if (!Deliver(lane, result)) return;
  }
}

bool SimRunner::Deliver(Lane& lane, const GroupOutput& result) {
  if (config_.verbose) {
    for (const auto& line : result.trace) log_ << line << '\n';
    log_ << std::flush;
  }
  if (config_.events) {
    for (const auto& line : result.events) {
      // ClosePort prints its own PORTLOSS line, even with events off, so the simulation's copy is
      // filtered out here.
      if (line.rfind("PORTLOSS", 0) != 0) out_ << line << '\n';
    }
    out_ << std::flush;
  }
  const std::int64_t now = NowUs();
  // Delays count from this moment: delayMs 50 at NowUs 2000000 is due at 2050000.
  for (const Emission& e : result.writes) lane.schedule.Add(e.bytes, now + std::int64_t{e.delayMs} * 1000);
  if (result.closePort) {
    ClosePort(lane);
    return false;
  }
  return true;
}

void SimRunner::Flush(Lane& lane) {
  // A closed lane has nothing to send; ClosePort cleared its schedule.
  if (!lane.port) return;
  const Bytes due = lane.schedule.Take(NowUs());
  // Due bytes move into unsent so that a partial write keeps the rest in order for the next pass,
  // when Run also asks for POLLOUT.
  lane.unsent.insert(lane.unsent.end(), due.begin(), due.end());
  if (lane.unsent.empty()) return;
  const std::size_t written = lane.port->Write(lane.unsent.data(), lane.unsent.size());
  lane.unsent.erase(lane.unsent.begin(), lane.unsent.begin() + static_cast<std::ptrdiff_t>(written));
}

void SimRunner::Run(const std::atomic<bool>& stop) {
  while (!stop.load()) {
    std::vector<pollfd> fds;
    std::vector<Lane*> owners;
    // Poll wakes at least every 100 ms even with nothing due.
    std::int64_t wakeUs = NowUs() + 100000;
    for (auto& lane : lanes_) {
      if (lane->port) {
        short events = POLLIN;
        if (!lane->unsent.empty()) events |= POLLOUT;
        fds.push_back(pollfd{lane->port->Fd(), events, 0});
        owners.push_back(lane.get());
        if (auto due = lane->schedule.NextDueUs()) wakeUs = std::min(wakeUs, *due);
        if (lane->radio) {
          // The radio counts milliseconds on the same clock, because Feed and Tick are given
          // NowUs() / 1000.
          if (auto due = lane->radio->NextDueMs()) wakeUs = std::min(wakeUs, *due * 1000);
        }
      } else if (lane->reopenAtUs) {
        // A closed lane with a pending reopen still bounds the wait.
        wakeUs = std::min(wakeUs, *lane->reopenAtUs);
      }
    }
    if (readerFd_ >= 0) fds.push_back(pollfd{readerFd_, 0, 0});  // only its error and hang-up matter
    // Rounded up to whole milliseconds so poll does not return just before the due time: 1500 µs
    // left waits 2 ms, and a past time waits 0.
    const std::int64_t waitMs = std::max<std::int64_t>(0, (wakeUs - NowUs() + 999) / 1000);
    const int ready = poll(fds.data(), fds.size(), static_cast<int>(waitMs));
    // An interrupted poll just goes round again; any other failure ends Run.
    if (ready < 0 && errno != EINTR) break;
    // The reader's entry is pushed last, so fds.back() is it.
    if (readerFd_ >= 0 && (fds.back().revents & (POLLERR | POLLHUP | POLLNVAL))) break;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      Lane& lane = *owners[i];
      // Serve may close the port, which is why the checks below look at lane.port again.
      if (fds[i].revents & POLLIN) Serve(lane);
      if (lane.port && (fds[i].revents & (POLLERR | POLLNVAL))) ClosePort(lane);
      // A device whose other end hung up: wait instead of spinning on POLLHUP.
      if (lane.port && (fds[i].revents & POLLHUP) && !(fds[i].revents & POLLIN)) usleep(20000);
    }
    for (auto& lane : lanes_) {
      // Every open group lane ticks on each pass, input or not, and its writes are queued through
      // Deliver like answers.
      if (lane->port && lane->radio) Deliver(*lane, lane->radio->Tick(NowUs() / 1000));
      // The pending reopen is cleared before trying; a failed attempt is logged and rescheduled
      // after the same delay.
      if (!lane->port && lane->reopenAtUs && NowUs() >= *lane->reopenAtUs) {
        lane->reopenAtUs.reset();
        std::string error;
        if (!OpenPort(*lane, error)) {
          log_ << lane->label << ": " << error << '\n' << std::flush;
          if (config_.reopenAfterMs >= 0) lane->reopenAtUs = NowUs() + std::int64_t{config_.reopenAfterMs} * 1000;
        }
      }
      // Flushing after the tick and the reopen lets bytes that have just come due go out in this
      // pass.
      Flush(*lane);
    }
  }
}

}  // namespace orvane::sim
