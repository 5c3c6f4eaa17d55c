// The print command on the main window: what the window shows is what the
// page prints (its view code, date, station, tab captions and grids),
// through the window's print source onto a PDF file (window_print_<code>.pdf
// in the build folder); and the print menu item with its dialog answered
// as a user answers it (window_menu_<name>.pdf).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QTimeEdit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "MainWindowFixture.h"
#include "MessageBoxPicture.h"
#include "PdfTools.h"
#include "forecast/ForecastViewState.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/ForecastContainers.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/WindowPrintSource.h"
#include "platform/qt/PdfPrintDevice.h"
#include "platform/qt/QtPrintDevice.h"
#include "print/ForecastPageRules.h"
#include "print/PrintCommand.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::PdfHasText;

class WindowPrint : public test::NetworkWindowTest {
 protected:
  void SetUp() override { ShowNetwork({{"本所", "八王子", "奥多摩"}, 2003}); }

  // Prints the view shown; the PDF's path.
  std::string Print() {
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/window_print_" + std::to_string(ViewPageCode) + ".pdf";
    platform::PdfPrintDevice pdf(path);
    bool printing = false;
    EXPECT_EQ(PrintCurrentView(pdf, WindowPrintSource(*top_), printing), PrintOutcome::Printed) << ViewPageCode;
    return path;
  }

  // The print menu item, its dialog answered by `choose`, which sets the
  // printer as the user leaves the dialog.
  void PrintFromMenu(const std::function<void(QPrinter&)>& choose) {
    platform::SetPrintDialogRunner([&](QPrinter& printer, QWidget*) {
      choose(printer);
      return true;
    });
    for (QAction* a : top_->findChildren<QAction*>()) {
      if (a->text().toStdString() == "印刷(&P)...") {
        a->trigger();
        break;
      }
    }
    platform::SetPrintDialogRunner({});
  }
  // "Print to File (PDF)" into `path`, A4 upright.
  void PrintFromMenuTo(const std::string& path) {
    PrintFromMenu([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(path));
      p.setPageSize(QPageSize(QPageSize::A4));
      p.setPageOrientation(QPageLayout::Portrait);
    });
  }
  // Prints from the menu into window_menu_<name>.pdf; its path.
  std::string PrintFromMenu(const std::string& name) {
    const std::string path = std::string(ORVANE_BINARY_DIR) + "/window_menu_" + name + ".pdf";
    std::filesystem::remove(path);
    PrintFromMenuTo(path);
    return path;
  }
  // Station 1..3 chosen in the station list, as the user chooses it.
  void ChooseStation(int station) {
    top_->StationList()->setCurrentIndex(station - 1);
    emit top_->StationList()->activated(station - 1);
  }
};

TEST_F(WindowPrint, ReportPagesPrintTheViewShown) {
  ASSERT_EQ(ViewPageCode, 1);
  std::string pdf = Print();
  EXPECT_TRUE(PdfHasText(pdf, 1, "詳細日報"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "表示日  2006/07/20"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 本所"));
  EXPECT_EQ(test::PdfPageCount(pdf), 3);

  top_->Page(Report::Detail)->ChooseTab(3);
  ASSERT_EQ(ViewPageCode, 4);
  pdf = Print();
  EXPECT_TRUE(PdfHasText(pdf, 1, "平均風速グラフ"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "風向出現率(%)"));

  top_->mnuViewSub_Click(3);
  ASSERT_EQ(ViewPageCode, 13);
  pdf = Print();
  EXPECT_TRUE(PdfHasText(pdf, 1, "月報一覧"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "表示日  2006/07"));
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowPrint, ThreeSiteAndForecastPagesPrintTheirTabs) {
  ThreeSiteContainer* three = &test::OpenThreeSites(*top_, 2);
  three->PeriodTabs()->ChooseTab(1);
  three->ElementTabs(1)->ChooseTab(1);
  ASSERT_EQ(ViewPageCode, 27);
  std::string pdf = Print();
  EXPECT_TRUE(PdfHasText(pdf, 1, "B地点  グループ名 東京  プルベット名 八王子"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "2006年7月 月報 降水量"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "降水量比較グラフ"));

  top_->StationList()->setCurrentIndex(2);
  emit top_->StationList()->activated(2);  // the station with years of history
  top_->mnuViewSub_Click(8);
  top_->DayForecast()->Tabs()->ChooseTab(2);
  ASSERT_EQ(ViewPageCode, 30);
  pdf = Print();
  EXPECT_TRUE(PdfHasText(pdf, 1, "湿度"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 奥多摩"));
  const int hour = top_->DayForecast()->HourPicker()->time().hour();
  EXPECT_TRUE(PdfHasText(pdf, 1, "基準時刻  2006/07/20  " + std::to_string(hour) + ":00"));
}

TEST_F(WindowPrint, AStationWithoutWindSensorsPrintsNoWindForecast) {
  ChooseStation(3);  // years of history, wind sensors
  top_->mnuViewSub_Click(8);
  top_->DayForecast()->Tabs()->ChooseTab(3);
  ASSERT_EQ(ViewPageCode, 31);
  const DayForecastView& wind = CurrentDayForecast().of(DayElement::Wind);
  ASSERT_TRUE(wind.hasForecast());
  const std::string windResult = ResultLineText(wind.high);
  std::string pdf = PrintFromMenu("forecast_wind");
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 奥多摩"));
  EXPECT_TRUE(PdfHasText(pdf, 1, windResult)) << test::PdfText(pdf, 1);

  Setting.Groups[1].Pluvets[2].WindSensor = 0;
  ChooseStation(2);
  // The wind tab is disabled: the view goes to the temperature tab, and no
  // wind forecast of the station shown before is kept.
  EXPECT_EQ(top_->DayForecast()->Tabs()->CurrentTab(), 0);
  EXPECT_EQ(ViewPageCode, 28);
  EXPECT_FALSE(CurrentDayForecast().of(DayElement::Wind).built);
  pdf = PrintFromMenu("forecast_after_switch");
  EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 八王子"));
  EXPECT_TRUE(PdfHasText(pdf, 1, "気温"));
  EXPECT_FALSE(PdfHasText(pdf, 1, windResult));
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowPrint, ADisabledSensorTabGivesWayToTheReportsFirstTab) {
  struct Case {
    Report report;
    int menuItem;
    int tab;
    bool ground;  // the ground-temperature tab, else a wind tab
    const char* title;
  };
  const Case cases[] = {
      {Report::Detail, 1, 3, false, "詳細日報"},
      {Report::Day, 2, 4, false, "日報"},
      {Report::Month, 3, 5, false, "月報一覧"},
      {Report::Year, 4, 6, true, "年報一覧"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.title) + " tab " + std::to_string(c.tab);
    PluvetInfo& withSensor = Setting.Groups[1].Pluvets[1];
    PluvetInfo& without = Setting.Groups[1].Pluvets[2];
    withSensor.WindSensor = withSensor.GroundTempSensor = -1;
    without.WindSensor = c.ground ? -1 : 0;
    without.GroundTempSensor = 0;
    ChooseStation(1);
    top_->mnuViewSub_Click(c.menuItem);
    ReportPage* page = top_->Page(c.report);
    page->ChooseTab(c.tab);
    const int first = page->Def().firstCode;
    ASSERT_EQ(ViewPageCode, first + c.tab) << what;

    ChooseStation(2);
    EXPECT_EQ(page->CurrentTab(), 0) << what;
    EXPECT_EQ(ViewPageCode, first) << what;
    const std::string pdf = PrintFromMenu("sensor_tab_" + std::to_string(first + c.tab));
    EXPECT_TRUE(PdfHasText(pdf, 1, c.title)) << what;
    EXPECT_TRUE(PdfHasText(pdf, 1, "グループ名 東京  プルベット名 八王子")) << what;

    // Back at a station with the sensor, the tab can be chosen again.
    ChooseStation(1);
    page->ChooseTab(c.tab);
    EXPECT_EQ(ViewPageCode, first + c.tab) << what;
  }
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowPrint, AFileThatCannotBeWrittenWholeIsReportedAndNotLeftBehind) {
  top_->Page(Report::Detail)->ChooseTab(3);
  ChooseStation(2);
  ASSERT_EQ(ViewPageCode, 4);

  testing::internal::CaptureStderr();
  PrintFromMenuTo("/dev/full");
  std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, "実行エラー");
  EXPECT_EQ(boxes_.boxes[0].text, "ファイル(/dev/full)への印刷に失敗しました。(ディスクの空き容量不足)");
  EXPECT_NE(log.find("[PrintError]" + boxes_.boxes[0].text), std::string::npos) << log;
  struct stat st {};
  EXPECT_TRUE(::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode));

  // A disk that fills up half-way: the cut file is removed.
  const std::string cut = dir_.file("cut.pdf");
  testing::internal::CaptureStderr();
  {
    test::ScopedFileSizeLimit fullDisk(4096);
    PrintFromMenuTo(cut);
  }
  log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes_.boxes.size(), 2u);
  EXPECT_EQ(boxes_.boxes[1].text, "ファイル(" + cut + ")への印刷に失敗しました。(ファイルの大きさの上限を超えました)");
  EXPECT_NE(log.find("[PrintError]"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(cut));

  PrintFromMenuTo(cut);
  EXPECT_EQ(boxes_.boxes.size(), 2u);
  EXPECT_TRUE(PdfHasText(cut, 1, "プルベット名 八王子"));
}

// Printing over an existing PDF file (the dialog's overwrite question
// answered はい) on a disk that fills up: the error is reported and the
// file printed before is still there byte for byte, with nothing beside it.
TEST_F(WindowPrint, AFailedPrintLeavesTheFileItWasToReplace) {
  const std::string folder = dir_.file("prints");
  std::filesystem::create_directory(folder);
  const std::string pdf = folder + "/report.pdf";
  PrintFromMenuTo(pdf);
  ASSERT_TRUE(PdfHasText(pdf, 1, "プルベット名 本所"));
  const std::string before = test::ReadFileBytes(pdf);

  ChooseStation(2);
  testing::internal::CaptureStderr();
  {
    test::ScopedFileSizeLimit fullDisk(4096);
    PrintFromMenuTo(pdf);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, "実行エラー");
  EXPECT_EQ(boxes_.boxes[0].text, "ファイル(" + pdf + ")への印刷に失敗しました。(ファイルの大きさの上限を超えました)");
  EXPECT_NE(log.find("[PrintError]" + boxes_.boxes[0].text), std::string::npos) << log;
  EXPECT_TRUE(test::ReadFileBytes(pdf) == before);
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"report.pdf"});

  PrintFromMenuTo(pdf);
  EXPECT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_TRUE(PdfHasText(pdf, 1, "プルベット名 八王子"));
}

// A print into a folder that may not be written (the file itself may be):
// the box gives the cause in the program's words and says that the folder
// must be writable, its lines broken between phrases. Standard error has
// the same two lines, each with the "[PrintError]" tag.
TEST_F(WindowPrint, APrintIntoAFolderThatMayNotBeWrittenSaysSo) {
  const std::string folder = dir_.file("prints");
  std::filesystem::create_directory(folder);
  const std::string pdf = folder + "/report.pdf";
  PrintFromMenuTo(pdf);
  const std::string before = test::ReadFileBytes(pdf);
  std::string log;
  {
    test::ScopedReadOnlyFolder readOnly(folder);
    if (!readOnly.Holds()) GTEST_SKIP() << "a folder's permissions do not hold for this user";
    testing::internal::CaptureStderr();
    PrintFromMenuTo(pdf);
    log = testing::internal::GetCapturedStderr();
  }
  EXPECT_NE(log.find("[PrintError]ファイル(" + pdf + ")への印刷に失敗しました。(アクセス権がありません)\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\n[PrintError]フォルダ " + folder + " に書き込めるようにしてください。\n"), std::string::npos)
      << log;
  ASSERT_EQ(boxes_.boxes.size(), 1u);
  EXPECT_EQ(boxes_.boxes[0].title, "実行エラー");
  EXPECT_EQ(boxes_.boxes[0].text, "ファイル(" + pdf + ")への印刷に失敗しました。(アクセス権がありません)\r\nフォルダ " +
                                      folder + " に書き込めるようにしてください。");
  EXPECT_TRUE(test::ReadFileBytes(pdf) == before);
  const test::ShownMessageBox shown = test::ShowMessageBoxPicture(
      boxes_.boxes[0], QString(ORVANE_BINARY_DIR) + "/window_print_folder_not_writable_box.png");
  EXPECT_TRUE(shown.brokenInside.empty()) << shown.brokenInside.front();
}

// 自動スクロール is on at every start: a record stored while the print
// dialog is up moves the window to its station, and the page is still the
// one on screen when 印刷 was chosen.
TEST_F(WindowPrint, ARecordStoredWhileTheDialogIsUpDoesNotChangeThePage) {
  top_->Page(Report::Detail)->ChooseTab(1);
  ASSERT_EQ(ViewPageCode, 2);
  ASSERT_TRUE(top_->AutoScroll());
  const std::string path = std::string(ORVANE_BINARY_DIR) + "/window_menu_followed.pdf";
  std::filesystem::remove(path);
  std::string shownInDialog;
  PrintFromMenu([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(path));
    top_->RecordWritten(0, 1, test::LocalDate(2006, 7, 20, 14, 20));  // group 1, station 2
    QApplication::processEvents();
    timers_.Advance(RecordFollower::kIntervalMs);  // the window follows at most once per interval
    shownInDialog = top_->StationList()->currentText().toStdString();
  });
  EXPECT_EQ(shownInDialog, "八王子") << "the window follows the record while the dialog is up";
  EXPECT_TRUE(PdfHasText(path, 1, "グループ名 東京  プルベット名 本所")) << test::PdfText(path, 1);
  EXPECT_FALSE(PdfHasText(path, 1, "八王子"));
  EXPECT_TRUE(PdfHasText(path, 1, "気温グラフ"));
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(WindowPrint, ThePrintDialogOpensWithWhatItWasLastConfirmedWith) {
  const std::string first = dir_.file("first.pdf");
  PrintFromMenu([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(first));
    p.setPageSize(QPageSize(QPageSize::A3));
    p.setPageOrientation(QPageLayout::Landscape);
  });
  ASSERT_TRUE(std::filesystem::exists(first));
  EXPECT_NE(test::PdfPageSize(first).find("(A3)"), std::string::npos) << test::PdfPageSize(first);

  top_->mnuViewSub_Click(3);
  QString file;
  QPageLayout layout;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  PrintFromMenu([&](QPrinter& p) {  // confirmed as it opens
    file = p.outputFileName();
    layout = p.pageLayout();
    format = p.outputFormat();
  });
  EXPECT_EQ(file.toStdString(), first);
  EXPECT_EQ(format, QPrinter::PdfFormat);
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_TRUE(PdfHasText(first, 1, "月報一覧"));
  EXPECT_TRUE(boxes_.boxes.empty());
}

}  // namespace
}  // namespace orvane
