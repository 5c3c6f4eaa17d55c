#pragma once
// How the command line chooses the way the program runs. The switches are
// plain, case-sensitive substrings anywhere in the argument text.
#include <string>

namespace orvane {

enum class FirstWindow { None, Top, CollectWindow, Wizard };

struct StartupChoice {
  FirstWindow window = FirstWindow::Top;
  bool noLimit = false;
  bool manualMode = false;
  bool startSiblings = true;
};

// `args` is the whole argument text; `runFirst` the settings' first-run flag.
StartupChoice ChooseStartup(const std::string& args, bool runFirst);

}  // namespace orvane
