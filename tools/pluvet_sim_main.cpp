// pluvet-sim: plays the radio modems and Pluvet stations of a network on
// pseudo-terminals, so the collector can be run and tested without hardware.
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "sim/Config.h"
#include "sim/SimRunner.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const auto config = orvane::sim::ParseOptions(args, error);
  if (!config) {
    std::cerr << "pluvet-sim: " << error << "\n(see pluvet-sim --help)\n";
    return 2;
  }
  if (config->help) {
    std::cout << orvane::sim::UsageText();
    return 0;
  }
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
  if (config->exitWithParent) {
    // A test that dies must not leave its simulator holding pseudo-terminals.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 0;
  }

  orvane::sim::SimRunner runner(*config, std::cout, std::cerr);
  if (!runner.Start(error)) {
    std::cerr << "pluvet-sim: " << error << '\n';
    return 1;
  }
  // Whoever reads our lines through a pipe has gone: nobody is left to use the ports.
  struct stat out {};
  if (fstat(STDOUT_FILENO, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISSOCK(out.st_mode))) {
    runner.WatchReader(STDOUT_FILENO);
  }
  runner.Run(g_stop);
  return 0;
}
