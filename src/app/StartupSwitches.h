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

// The notification-icon mode where the desktop shows no notification
// icons: with a screen the collector would run out of sight and out of
// reach, so the main window opens instead; without a screen (offscreen) it
// runs without a window. `note` is the line that says so (empty when the
// chosen window stands).
struct IconModeFallback {
  FirstWindow window = FirstWindow::None;
  std::string note;
};
IconModeFallback WithoutNotificationArea(FirstWindow chosen, bool notificationArea, bool screen);

}  // namespace orvane
