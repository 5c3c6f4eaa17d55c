// orvane: collector and viewer of the Pluvet weather-observation network.
//
// Start-up: refuse a second copy, fix the time-zone bias, load the
// settings, require the system ID, choose the mode from the command line,
// start the collector and open the first window, then start the sibling
// programs.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "app/SettingsNotices.h"
#include "app/SiblingPrograms.h"
#include "app/StartupSwitches.h"
#include "app/qt/frmSplash.h"
#include "charts/ChartEngine.h"
#include "charts/qt/ChartMessages.h"
#include "maint/qt/IdWritePage.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/qt/DesktopNotifications.h"
#include "platform/qt/ProgramStart.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"
#include "platform/qt/QtTranslations.h"
#include "platform/qt/SessionEnd.h"
#include "platform/qt/SingleInstance.h"
#include "program/StartupChecks.h"
#include "server/Collector.h"
#include "server/ProgramModes.h"
#include "server/SettingsReport.h"
#include "server/qt/frmCollectWindow.h"
#include "server/qt/frmServer.h"
#include "setup/qt/SetupWindows.h"

using namespace orvane;

namespace {

std::string ArgumentText(int argc, char** argv) {
  std::string args;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) args += ' ';
    args += argv[i];
  }
  return args;
}

void BringToFront(QWidget* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
  // The switches are read before Qt sees the command line: Qt's X11
  // platform takes "-icon" and the argument after it for its own
  // window-icon option and removes them.
  const std::string args = ArgumentText(argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(QFont("IPAGothic", 9));
  // Qt's own texts (standard buttons, the folder browser, the print
  // dialog) in Japanese; the program's supplement first, so that Qt's own
  // word is taken wherever Qt has one.
  const std::unique_ptr<QTranslator> qtSupplement = platform::InstallQtJapaneseSupplement();
  const std::unique_ptr<QTranslator> qtJapanese = platform::InstallQtJapanese();
  if (!qtJapanese) std::fputs("orvane: qtbase_ja.qm not found: Qt's standard texts stay in English\n", stderr);
  // Without a screen nobody can answer a box: it is written to standard
  // error and takes its default button.
  const QString qpa = QGuiApplication::platformName();
  const bool screen = qpa != "offscreen" && qpa != "minimal";
  if (screen) {
    platform::InstallQtMessageResponder();
    platform::InstallQtHelpResponder();
  }
  platform::InstallQtEventPump();

  const bool manualSwitch = args.find("-manual") != std::string::npos;

  // 1. Second copy: ask the running one to come to the front (not under
  // "-manual") and end.
  platform::SingleInstance instance(InstanceKey());
  if (!instance.Acquire(!manualSwitch)) return 0;

  // 2-4. Time-zone bias, view state, settings.
  ReadTimeZoneBias();
  WizardMode = false;
  ViewPageCode = 0;
  const SettingsFileState settingsFile = LoadSettings();
  // A settings file that is there but could not be read leaves every
  // default, and so the first-run wizard: logged here, said by the wizard.
  const std::optional<SettingsNotice> unreadable = UnreadableFileNotice(settingsFile);
  if (unreadable) LogSettingsNotice(*unreadable);

  // The radio system ID is required.
  if (!ReadSystemId(Setting.SystemID)) {
    platform::ShowMessage("システムIDが読み込めません。\r\nプログラムを終了します。", "クリティカルエラー",
                          platform::MsgIcon::Critical);
    return 1;
  }

  const StartupChoice choice = ChooseStartup(args, Setting.RunFirst != 0);
  NoLimit = choice.noLimit;
  ManualMode = choice.manualMode;
  // The humidity axis of the graphs follows the wide limits too.
  ChartSettings chartSettings;
  chartSettings.graphUnit = [](int16_t kind) -> int16_t {
    return kind >= 0 && kind < kGraphUnitCount ? GraphUnit[static_cast<size_t>(kind)] : 0;
  };
  chartSettings.noLimit = [] { return NoLimit; };
  chartSettings.rangeMessage = ShowChartRangeMessage;
  Chart().SetSettings(chartSettings);
  Setting.ProgramUpdate = 0;
  Setting.ServerAllowed = -1;

  platform::QtSerialPortFactory ports;
  platform::QtTimerFactory timers;
  Collector collector(ports, timers);
  frmTop top(&collector);
  frmServer server(collector);
  top.SetServer(&server);
  server.onShowMainWindow = [&top] { BringToFront(&top); };
  server.mainWindowVisible = [&top] { return top.isVisible(); };
  server.onEscapeMainWindow = [&top] {
    QWidget* target = top.focusWidget() ? top.focusWidget() : &top;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  };
  server.onCloseWindows = [] {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  };
  server.onQuit = [] { QCoreApplication::exit(0); };
  // Removed devices and suspends reach the collector; the end of the
  // session takes the links down like any other exit.
  platform::DesktopEvents desktopEvents;
  platform::DesktopNotifications desktopNotifications(desktopEvents);
  server.ListenTo(desktopEvents);
  platform::SessionEnd sessionEnd([&server] { server.Form_Unload(); });
  top.onHelp = [](int context) { platform::ShowHelp(context); };
  std::unique_ptr<frmCollectWindow> collect;

  // A collection cycle the schedule does not know collects nothing: logged
  // and shown once, when the collector first starts.
  bool cycleChecked = false;
  const auto checkCycle = [&] {
    if (cycleChecked) return;
    cycleChecked = true;
    if (auto notice = UnknownCycleNotice(settingsFile, Setting.ReadCycle)) ReportSettingsNotice(*notice);
  };

  // The settings windows and wizards, and what they tell the others.
  SetupHost setupHost;
  setupHost.collector = &collector;
  setupHost.endProgram = [&server] { server.Form_Unload(); };
  SetupWindows setup(setupHost);
  // The main window's menus open the settings windows; it hears back from
  // them (its lists, view, status bar and locked commands).
  top.AttachSetup(setup);
  setup.Host().startAfterFirstRun = [&] {
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    collector.StartServer();
    // The main window was made before the wizard set up the groups.
    top.ReloadTop();
    setup.Host().showIntervalAndCycle();
    if (!server.Unloading()) top.show();
    splash.close();
    checkCycle();
  };
  // The connection wizard's ID-writing page.
  RegisterIdWritePage(setup, &collector, &desktopEvents, top.onHelp);

  instance.onRaiseRequest = [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      BringToFront(modal);
    } else if (QWidget* page = setup.CurrentPage()) {
      BringToFront(page);
    } else if (collect && collect->isVisible()) {
      BringToFront(collect.get());
    } else if (top.isVisible()) {
      BringToFront(&top);
    }
  };

  if (choice.window == FirstWindow::Wizard) {
    setup.StartFirstRun(unreadable ? unreadable->message : std::string());
  } else {
    // "-icon" where the desktop shows no notification icons.
    const IconModeFallback first = WithoutNotificationArea(choice.window, server.TrayAvailable(), screen);
    if (!first.note.empty()) std::fprintf(stderr, "%s\n", first.note.c_str());
    if (choice.manualMode) server.EnableShowMainItem(false);
    frmSplash splash;
    splash.show();
    QApplication::processEvents();
    collector.StartServer();
    // The session may have ended while the links started.
    if (server.Unloading()) return 0;
    if (first.window == FirstWindow::Top) {
      top.show();
    } else if (first.window == FirstWindow::CollectWindow) {
      collect = std::make_unique<frmCollectWindow>(collector, server, platform::NowLocalDate());
      collect->onHelp = top.onHelp;
      collect->show();
    }
    splash.close();
    // Once the program runs: the box does not hold up the sibling programs.
    QTimer::singleShot(0, checkCycle);
  }

  if (choice.startSiblings) StartSiblings(SiblingsAtStart(), platform::StartProgramIfExists);
  return app.exec();
}
