// orvane-backlog: fetches the stored history of every station before the
// collector starts, through the manual collection's request (whole system),
// then ends. With --days N it asks for everything from the day N days ago
// up to now (時刻指定 with 最新まで); without it, everything after each
// station's newest stored record (前回の続き). The demo's first start fills
// two months this way; its later starts fetch only what is new.
//
// It runs the collector with the program's settings, registry and ports,
// and refuses to run beside the program (one collector per installation).
// SIGTERM, SIGINT (Ctrl-C) or SIGHUP stop the fetch: nothing more is asked,
// what was written is committed and counted, and it ends as a fetch that
// left stations incomplete ("collection stopped").
//
// When no station has a record due yet it says so and ends at once.
//
// Exit status: 0 when every station's records were fetched and stored (or
// none was due);
// 3 when some were not (a summary on standard error names each station,
// from when and why: no answer, port lost, busy file, disk full, write
// error, collection stopped; apart, with the --days to run again, those
// that the next collection will not ask again); 1 when it could not run;
// 2 on a wrong command line.
#include <QCoreApplication>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "app/SettingsNotices.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/SingleInstance.h"
#include "program/StartupChecks.h"
#include "server/Collector.h"
#include "server/FetchSummary.h"
#include "server/ManualCollection.h"
#include "store/DerivedRepair.h"

using namespace orvane;

namespace {

// How long every group must have been idle before the fetch counts as done:
// between two jobs of one group the collector is busy again within
// milliseconds, while a station that does not answer keeps it busy.
constexpr int kQuietMs = 3000;
constexpr int kProgressEvery = 5000;
constexpr int kIncomplete = 3;
// A link whose modem answered nothing to its set-up (a modem left online,
// a machine too busy to answer in time) is started again by the port
// revival 30 s later; the request waits for two such tries.
constexpr int kLinkWaitMs = 65000;

// Every group in use with its port on has its link up.
bool EveryLinkUp(Collector& collector) {
  for (int32_t i = 0; i < kGroupCount; ++i) {
    const GroupInfo& g = Setting.Groups[i + 1];
    if (g.Enable != 0 && g.ComEnable != 0 && !collector.Core(i).LinkUp()) return false;
  }
  return true;
}

class BacklogRun final : public CollectorListener {
 public:
  explicit BacklogRun(Collector& collector) : collector_(collector) {
    collector_.AddListener(this);
    collector_.AddListener(&summary_);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, [this] {
      if (!collector_.Collecting()) QCoreApplication::exit(0);
    });
  }
  ~BacklogRun() override {
    collector_.RemoveListener(&summary_);
    collector_.RemoveListener(this);
  }

  void Begin() { quiet_.start(); }
  // The signal to stop: the jobs go at once, so that no group asks for
  // more while the links are taken down one modem after another; what they
  // stored is committed (and counted), each station left is reported.
  void Stop() {
    stopped_ = true;
    collector_.EndCollection();
    QCoreApplication::exit(0);
  }
  bool Stopped() const { return stopped_; }
  const FetchSummary& Summary() const { return summary_; }

  void RecordStored(int32_t, int32_t, double) override {
    // The summary counts too; it hears the event after this listener.
    if ((summary_.Records() + 1) % kProgressEvery != 0) return;
    std::printf("%d records stored\n", summary_.Records() + 1);
    std::fflush(stdout);
  }
  void CollectingChanged(bool collecting) override {
    if (collecting) {
      quiet_.stop();
    } else {
      quiet_.start();
    }
  }

 private:
  Collector& collector_;
  FetchSummary summary_;
  QTimer quiet_;
  bool stopped_ = false;
};

bool ParseDays(int argc, char** argv, int& days) {
  days = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a != "--days" || i + 1 >= argc) return false;
    const std::string v = argv[++i];
    auto r = std::from_chars(v.data(), v.data() + v.size(), days);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || days < 1 || days > 366) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  platform::InstallQtEventPump();
  int days = 0;
  if (!ParseDays(argc, argv, days)) {
    std::fprintf(stderr, "usage: orvane-backlog [--days N]   (N from 1 to 366)\n");
    return 2;
  }
  platform::SingleInstance instance(InstanceKey());
  if (!instance.Acquire(false)) {
    std::fprintf(stderr, "orvane-backlog: the program is running; it collects by itself.\n");
    return 1;
  }
  ReadTimeZoneBias();
  // Without its settings there is no station to ask: say why and stop.
  const SettingsFileState settings = LoadSettings();
  if (settings.kind == SettingsFileState::Kind::kUnreadable) {
    std::fprintf(stderr, "orvane-backlog: the settings file %s could not be read (%s); nothing is fetched.\n",
                 VisibleText(settings.path).c_str(), settings.reason.c_str());
    return 1;
  }
  if (!ReadSystemId(Setting.SystemID)) {
    std::fprintf(stderr, "orvane-backlog: no SYSTEM_ID in the registry store.\n");
    return 1;
  }
  Setting.ServerAllowed = -1;

  platform::QtSerialPortFactory ports;
  platform::QtTimerFactory timers;
  Collector collector(ports, timers);
  BacklogRun run(collector);
  platform::SessionEnd sessionEnd([&run] { run.Stop(); });
  collector.StartServer();
  // Asked over a link that is not up, its stations would give up before
  // the revival brings it up, and the fetch would end incomplete.
  platform::WaitUntil([&] { return run.Stopped() || EveryLinkUp(collector); }, kLinkWaitMs);

  const double now = platform::NowLocalDate();
  ManualCollectChoice choice;
  if (days > 0) {
    choice = BacklogChoice(now, days);
  } else {
    choice.scope = CollectScope::kSystem;
    choice.range = CollectRange::kAfterNewest;
  }
  const auto started = std::chrono::steady_clock::now();
  // A stop may come while the links start (their modem dialogues wait), or
  // while the request is made: then nothing (more) is asked.
  const bool asked = !run.Stopped();
  if (asked) {
    ManualCollectHooks hooks;
    hooks.nothingDueBox = false;
    RequestResult result = RequestResult::kIgnored;
    hooks.result = &result;
    if (!RunManualCollection(collector, choice, hooks, now)) {
      collector.StopServer();
      return 1;
    }
    if (result == RequestResult::kNothingDue) {
      // Every station is up to date: nothing was asked, nothing to wait for.
      std::printf("nothing new to fetch: no station has a record due yet\n");
      std::fflush(stdout);
    } else {
      run.Begin();
      if (!run.Stopped()) app.exec();
    }
  }
  // Nothing goes out while the links come down: a group's schedule would
  // otherwise read during another group's modem escape.
  collector.EndCollection();
  collector.StopServer();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d records stored in %.0f s\n", run.Summary().Records(), seconds);
  std::fflush(stdout);
  // A year file the collection could not write is said here, not only in
  // the log, with what rebuilds it.
  for (const YearFileInDoubt& year : YearFilesInDoubt())
    std::fprintf(stderr, "orvane-backlog: %s.\n", YearFileUnwrittenText(year, platform::NowLocalDate()).c_str());
  // A station that did not answer while every record it was asked for was
  // on the disk already lacks nothing: said, without failing the fetch.
  const std::vector<std::string> unanswered = run.Summary().UnansweredLines();
  if (!unanswered.empty()) {
    std::fprintf(stderr,
                 "orvane-backlog: %zu station(s) did not answer; every record they were asked for is stored "
                 "already:\n",
                 unanswered.size());
    for (const std::string& line : unanswered) std::fprintf(stderr, "  %s\n", line.c_str());
  }
  if (!asked) {
    std::fprintf(stderr, "orvane-backlog: collection stopped before any station was asked; nothing was fetched.\n");
    return kIncomplete;
  }
  if (!run.Summary().Complete()) {
    // Said only where the next collection does ask again; for the rest,
    // what to run.
    const FetchSummary::Parted parted = run.Summary().Part(
        [&collector](int32_t g, int32_t s, double from) { return collector.NextCollectionAsksFor(g, s, from); },
        platform::NowLocalDate());
    if (!parted.askedAgain.empty()) {
      std::fprintf(stderr, "orvane-backlog: %zu station(s) incomplete; the next collection asks again:\n",
                   parted.askedAgain.size());
      for (const std::string& line : parted.askedAgain) std::fprintf(stderr, "  %s\n", line.c_str());
    }
    if (!parted.toRepeat.empty()) {
      std::fprintf(stderr,
                   "orvane-backlog: %zu station(s) incomplete; the next collection does not ask for these again: "
                   "once the cause is gone, run orvane-backlog --days %d:\n",
                   parted.toRepeat.size(), parted.repeatDays);
      for (const std::string& line : parted.toRepeat) std::fprintf(stderr, "  %s\n", line.c_str());
    }
    return kIncomplete;
  }
  return 0;
}
