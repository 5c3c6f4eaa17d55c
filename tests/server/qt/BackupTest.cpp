// The backup: its folder names, progress captions, the copy in steps, the
// window's refusals and failures, and a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>

#include "MessageBoxPicture.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "server/BackupJob.h"
#include "server/qt/frmBackup.h"

using namespace orvane;
namespace fs = std::filesystem;

namespace {

TEST(BackupNames, StampLastNameAndPercent) {
  EXPECT_EQ(BackupStamp(test::LocalDate(2006, 7, 20, 14, 30, 5)), "20060720_143005");
  EXPECT_EQ(FolderLastName("/data/Obs"), "Obs");
  EXPECT_EQ(FolderLastName("/data/Obs/"), "Obs");
  EXPECT_EQ(FolderLastName("Data"), "Data");
  EXPECT_EQ(FolderLastName("/"), "");
  std::vector<std::string> four;
  for (int i = 0; i < 4; ++i) four.push_back(BackupPercentText(i, 4));
  EXPECT_EQ(four, (std::vector<std::string>{"0%", "25%", "50%", "75%"}));
  EXPECT_EQ(BackupPercentText(1, 8), "12%");  // halves go to the even neighbour
  EXPECT_EQ(BackupPercentText(3, 8), "38%");
}

class BackupTest : public ::testing::Test {
 protected:
  BackupTest() : clock(test::JstToUtc(2006, 7, 20, 14, 30, 5)) {}
  void SetUp() override {
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::ResetRegistry(dir.file("registry.conf"));
    Setting.DataFolder = dir.file("Obs");
    fs::create_directories(Setting.DataFolder + "/sub");
    for (const char* n : {"D060720_0101.csv", "M0607_0101.csv", "Y2006_0101.csv", "D060720_0102.csv"})
      std::ofstream(Setting.DataFolder + "/" + n) << n << std::string(3000, 'x');
    std::ofstream(Setting.DataFolder + "/.hidden") << "h";
    std::ofstream(Setting.DataFolder + "/sub/inner.csv") << "i";
    ASSERT_TRUE(SaveSettings());
    // A file of the same name in the working folder is not the settings file.
    fs::current_path(dir.path());
    fs::create_directories("work");
    fs::current_path("work");
    std::ofstream("orvane.ini") << "not the settings";
  }
  void TearDown() override {
    fs::current_path("/");
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }
  // Runs the dialog's copy to its end.
  void Finish(frmBackup& w) {
    for (int i = 0; i < 1000 && w.Copying(); ++i) QCoreApplication::processEvents();
  }
  test::ScopedProgramState state;
  test::TempDir dir;
  test::ScopedFakeClock clock;
  test::MessageRecorder boxes;
};

TEST_F(BackupTest, CopiesTheSettingsFileAndEveryDataFileIntoAStampedFolder) {
  frmBackup w;
  std::vector<std::string> captions;
  w.onProgress = [&](int, const std::string& c) { captions.push_back(c); };
  w.stepBytes = 1000;                                     // several steps per file
  const std::string dest = dir.file("Save/Obs backups");  // not there yet
  w.Text1->setText(QString::fromStdString(dest));
  const std::string settingsBefore = test::ReadFileBytes(SettingsFilePath());
  w.cmdOK_Click();
  EXPECT_TRUE(w.Copying());
  EXPECT_FALSE(w.cmdCancel->isEnabled());
  // The destination cannot change under the copy.
  EXPECT_FALSE(w.Text1->isEnabled());
  EXPECT_FALSE(w.cmdPath->isEnabled());
  bool browsed = false;
  w.BrowseForFolder = [&](const std::string&, std::function<void(const std::string&)>) { browsed = true; };
  w.cmdPath_Click();
  EXPECT_FALSE(browsed);
  w.reject();  // Esc waits for the copy
  EXPECT_TRUE(w.Copying());
  Finish(w);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(captions, (std::vector<std::string>{"0%", "25%", "50%", "75%"}));
  const std::string folder = dest + "/20060720_143005";
  EXPECT_EQ(test::ReadFileBytes(folder + "/orvane.ini"), settingsBefore);
  std::vector<std::string> copied;
  for (const auto& e : fs::directory_iterator(folder + "/Obs")) copied.push_back(e.path().filename().string());
  std::sort(copied.begin(), copied.end());
  EXPECT_EQ(copied,
            (std::vector<std::string>{"D060720_0101.csv", "D060720_0102.csv", "M0607_0101.csv", "Y2006_0101.csv"}));
  EXPECT_EQ(test::ReadFileBytes(folder + "/Obs/Y2006_0101.csv"),
            test::ReadFileBytes(Setting.DataFolder + "/Y2006_0101.csv"));
  EXPECT_EQ(Setting.BackupPath, dest);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, dest + "へ保存します。よろしいですか？");
  EXPECT_EQ(boxes.boxes[0].title, "入力確認");
}

TEST_F(BackupTest, RefusalsBeforeAnythingIsCreated) {
  std::ofstream(dir.file("a file")) << "x";
  struct Case {
    std::string dest;
    std::string text;
    bool asks;  // the question comes first
  } cases[] = {
      {"", "保存先フォルダを設定してください", false},
      // Kept in the CP932 settings file for the next backup.
      {"/mnt/Zürich",
       "保存先フォルダに使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。", false},
      {dir.file("a file"), "保存先フォルダ指定が見つかりません。確認してください。", true},
      {dir.file("Obs/backup"), "データ格納フォルダの中には保存できません。確認してください。", true},
      {dir.file("Obs"), "データ格納フォルダの中には保存できません。確認してください。", true},
  };
  for (const Case& c : cases) {
    boxes.boxes.clear();
    frmBackup w;
    w.Text1->setText(QString::fromStdString(c.dest));
    w.cmdOK_Click();
    EXPECT_FALSE(w.Copying()) << c.dest;
    ASSERT_EQ(boxes.boxes.size(), c.asks ? 2u : 1u) << c.dest;
    EXPECT_EQ(boxes.boxes.back().text, c.text) << c.dest;
    EXPECT_EQ(boxes.boxes.back().title, "設定エラー") << c.dest;
  }
  EXPECT_FALSE(fs::exists(dir.file("Obs/backup")));
  EXPECT_TRUE(Setting.BackupPath.empty());
}

TEST_F(BackupTest, CancelAtTheQuestionCreatesNothing) {
  frmBackup w;
  boxes.answers = {platform::MsgResult::Cancel};
  w.Text1->setText(QString::fromStdString(dir.file("Save")));
  w.cmdOK_Click();
  EXPECT_FALSE(fs::exists(dir.file("Save")));
}

TEST_F(BackupTest, FailuresStopAndLeaveTheWindowClosable) {
  const std::string dest = dir.file("Save");
  // The stamped folder is there already: it is not written into.
  fs::create_directories(dest + "/20060720_143005");
  {
    frmBackup w;
    w.Text1->setText(QString::fromStdString(dest));
    w.cmdOK_Click();
    EXPECT_FALSE(w.Copying());
    EXPECT_EQ(boxes.boxes.back().text.rfind("バックアップに失敗しました。", 0), 0u);
    EXPECT_TRUE(fs::is_empty(dest + "/20060720_143005"));
    EXPECT_TRUE(w.cmdCancel->isEnabled());
    EXPECT_TRUE(w.Text1->isEnabled());
    EXPECT_TRUE(w.cmdPath->isEnabled());
  }
  // A data file that cannot be read when its turn comes.
  clock->AdvanceMs(1000);
  frmBackup w;
  w.onProgress = [](int done, const std::string&) {
    if (done != 1) return;
    fs::remove(Setting.DataFolder + "/M0607_0101.csv");
    fs::create_directory(Setting.DataFolder + "/M0607_0101.csv");
  };
  w.Text1->setText(QString::fromStdString(dest));
  w.cmdOK_Click();
  Finish(w);
  EXPECT_FALSE(w.Copying());
  EXPECT_NE(boxes.boxes.back().text.find("M0607_0101.csv を読み込めません。"), std::string::npos);
  EXPECT_TRUE(w.cmdOK->isEnabled());
  EXPECT_TRUE(w.cmdCancel->isEnabled());
  EXPECT_TRUE(w.ProgressBar1->isHidden());
  EXPECT_TRUE(Setting.BackupPath.empty());
  w.reject();
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

// The collector removes files of its own while the backup copies (a
// station's ask-again mark once no read needs it, its work files): the
// backup leaves them out, says which before the window closes, and is
// remembered as complete.
TEST_F(BackupTest, FilesRemovedDuringTheCopyAreLeftOutAndNamed) {
  for (const char* n : {"Refetch_0201.txt", "tmp.csv"}) std::ofstream(Setting.DataFolder + "/" + n) << "20060720";
  const std::string dest = dir.file("Save");
  frmBackup w;
  // Listed when the copy starts, and gone before their turn (by name, they
  // come after the first file).
  const std::vector<std::string> removed = {"Refetch_0201.txt", "tmp.csv"};
  w.show();
  std::vector<std::string> captions;
  w.onProgress = [&](int done, const std::string& c) {
    captions.push_back(c);
    if (done == 1)
      for (const std::string& name : removed) fs::remove(Setting.DataFolder + "/" + name);
  };
  bool openWhenAsked = false;
  boxes.respond = [&](const platform::MessageRequest& box) {
    if (box.title == "バックアップ") openWhenAsked = w.isVisible();
    return platform::DefaultAnswer(box);
  };
  w.Text1->setText(QString::fromStdString(dest));
  w.cmdOK_Click();
  Finish(w);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  const platform::MessageRequest box = boxes.boxes[1];
  EXPECT_EQ(box.title, "バックアップ");
  EXPECT_EQ(box.icon, platform::MsgIcon::Information);
  EXPECT_EQ(box.text, "バックアップしました。次のファイルはコピーの前に削除されていたため、含まれていません。\r\n" +
                          removed[0] + "\r\n" + removed[1]);
  EXPECT_TRUE(openWhenAsked);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Setting.BackupPath, dest);
  EXPECT_EQ(captions, (std::vector<std::string>{"0%", "17%", "33%", "50%", "67%", "83%"}));
  const std::string copy = dest + "/20060720_143005/Obs";
  EXPECT_FALSE(fs::exists(copy + "/Refetch_0201.txt"));
  EXPECT_FALSE(fs::exists(copy + "/tmp.csv"));
  EXPECT_EQ(test::ReadFileBytes(copy + "/M0607_0101.csv"), test::ReadFileBytes(Setting.DataFolder + "/M0607_0101.csv"));
  const test::ShownMessageBox shown =
      test::ShowMessageBoxPicture(box, QString(ORVANE_BINARY_DIR) + "/server_backup_skipped_box.png");
  EXPECT_TRUE(shown.brokenInside.empty()) << shown.brokenInside.front();
  // The names stand one a line below the sentence.
  ASSERT_GT(shown.lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(shown.lines.end() - 2, shown.lines.end()), removed);
}

// Everything below `folder`, as paths relative to it, sorted.
std::vector<std::string> Tree(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& e : fs::recursive_directory_iterator(folder)) paths.push_back(fs::relative(e.path(), folder));
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The data folder is listed when the copy starts, not when the window
// opens: files the collection writes while the window waits for OK (the
// first of a new day, and of a new month) are in the backup, and so is a
// file it writes while the copy runs, the progress counting it.
TEST_F(BackupTest, FilesWrittenBeforeOKAndDuringTheCopyAreInTheBackup) {
  const std::string dest = dir.file("Save");
  frmBackup w;
  w.show();
  for (const char* n : {"D060721_0101.csv", "M0608_0101.csv"}) std::ofstream(Setting.DataFolder + "/" + n) << n;
  std::vector<std::string> progress;  // the caption, and the bar's value of its maximum
  w.onProgress = [&](int done, const std::string& caption) {
    progress.push_back(caption + " " + std::to_string(w.ProgressBar1->value()) + "/" +
                       std::to_string(w.ProgressBar1->maximum()));
    if (done == 1) std::ofstream(Setting.DataFolder + "/D060721_0102.csv") << "written during the copy";
  };
  w.Text1->setText(QString::fromStdString(dest));
  w.cmdOK_Click();
  Finish(w);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(Setting.BackupPath, dest);
  ASSERT_EQ(boxes.boxes.size(), 1u);  // the question only
  const std::string copy = dest + "/20060720_143005/Obs";
  EXPECT_EQ(Tree(copy),
            (std::vector<std::string>{"D060720_0101.csv", "D060720_0102.csv", "D060721_0101.csv", "D060721_0102.csv",
                                      "M0607_0101.csv", "M0608_0101.csv", "Y2006_0101.csv"}));
  for (const char* n : {"D060721_0101.csv", "D060721_0102.csv", "M0608_0101.csv"})
    EXPECT_EQ(test::ReadFileBytes(copy + "/" + n), test::ReadFileBytes(Setting.DataFolder + "/" + n)) << n;
  // Six files when the copy starts, seven once the last of them is copied.
  EXPECT_EQ(progress,
            (std::vector<std::string>{"0% 0/5", "17% 1/5", "33% 2/5", "50% 3/5", "67% 4/5", "71% 5/6", "86% 6/6"}));
}

// A backup that fails on the way names what it could not copy and removes
// what it made: no stamped folder is left that looks like a backup, and
// what was in the destination before stays as it was.
TEST_F(BackupTest, AFailedBackupLeavesNothingThatLooksLikeABackup) {
  const std::string dest = dir.file("Save");
  const std::string stamp = dest + "/20060720_143005";
  fs::create_directories(dest + "/20060719_090000/Obs");
  std::ofstream(dest + "/20060719_090000/orvane.ini") << "an earlier backup";
  const std::vector<std::string> before = Tree(dest);
  // A data file far larger than the others.
  std::ofstream(Setting.DataFolder + "/D060719_0101.csv") << std::string(200000, 'y');
  struct Case {
    const char* what;
    long sizeLimit;  // 0: none
    bool folderForFile;
    std::string named;  // the file and why, in the program's words
  };
  const Case cases[] = {
      {"the disk fills up at the settings file", 16, false,
       stamp + "/orvane.ini に書き込めません。(ファイルの大きさの上限を超えました)"},
      {"the disk fills up at a data file", 100000, false,
       stamp + "/Obs/D060719_0101.csv に書き込めません。(ファイルの大きさの上限を超えました)"},
      {"a data file cannot be read", 0, true,
       Setting.DataFolder + "/Y2006_0101.csv を読み込めません。(同じ名前のフォルダがあります)"},
  };
  for (const Case& c : cases) {
    boxes.boxes.clear();
    frmBackup w;
    w.Text1->setText(QString::fromStdString(dest));
    // Once the copy has started (a folder there before is no file to copy).
    if (c.folderForFile)
      w.onProgress = [](int done, const std::string&) {
        if (done != 1) return;
        fs::remove(Setting.DataFolder + "/Y2006_0101.csv");
        fs::create_directory(Setting.DataFolder + "/Y2006_0101.csv");
      };
    {
      std::optional<test::ScopedFileSizeLimit> fullDisk;
      if (c.sizeLimit) fullDisk.emplace(c.sizeLimit);
      w.cmdOK_Click();
      Finish(w);
    }
    EXPECT_FALSE(w.Copying()) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 2u) << c.what;
    const std::string& text = boxes.boxes[1].text;
    EXPECT_EQ(text.rfind("バックアップに失敗しました。\r\n", 0), 0u) << c.what << ": " << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(text.find("削除"), std::string::npos) << c.what << ": " << text;
    EXPECT_EQ(Tree(dest), before) << c.what;
    EXPECT_EQ(test::ReadFileBytes(dest + "/20060719_090000/orvane.ini"), "an earlier backup") << c.what;
    EXPECT_TRUE(Setting.BackupPath.empty()) << c.what;
  }
}

// The collector makes a missing data folder again before it writes: an
// empty folder at the data folder's path during the copy is not the folder
// the copy started from, and the files the backup has not copied yet are
// not gone from it. The backup fails, leaves nothing and is not
// remembered.
TEST_F(BackupTest, ADataFolderMadeAgainDuringTheCopyFailsTheBackup) {
  const std::string dest = dir.file("Save");
  frmBackup w;
  w.Text1->setText(QString::fromStdString(dest));
  w.onProgress = [](int done, const std::string&) {
    if (done != 1) return;
    fs::rename(Setting.DataFolder, Setting.DataFolder + " moved");
    fs::create_directory(Setting.DataFolder);
  };
  w.cmdOK_Click();
  Finish(w);
  EXPECT_FALSE(w.Copying());
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text,
            "バックアップに失敗しました。\r\n" + Setting.DataFolder + " がコピーの途中で移動または削除されました。");
  EXPECT_TRUE(Tree(dest).empty());
  EXPECT_TRUE(Setting.BackupPath.empty());
  EXPECT_TRUE(w.cmdCancel->isEnabled());
}

// The failure box names the file and why, and its long line is broken
// between the parts it is made of, not inside a word.
TEST_F(BackupTest, TheFailureBoxNamesTheCauseAndBreaksBetweenPhrases) {
  const std::string dest = dir.file("Save/orvane backups/station data");
  frmBackup w;
  w.Text1->setText(QString::fromStdString(dest));
  {
    test::ScopedFileSizeLimit fullDisk(16);
    w.cmdOK_Click();
    Finish(w);
  }
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text,
            "バックアップに失敗しました。\r\n" + dest +
                "/20060720_143005/orvane.ini に書き込めません。(ファイルの大きさの上限を超えました)");
  const test::ShownMessageBox shown =
      test::ShowMessageBoxPicture(boxes.boxes[1], QString(ORVANE_BINARY_DIR) + "/server_backup_failed_box.png");
  EXPECT_TRUE(shown.brokenInside.empty()) << shown.brokenInside.front();
  EXPECT_GT(shown.lines.size(), 2u);
}

// What the failed backup cannot remove (someone put a file of their own
// into the folder it copies into) is named in the same box; the
// stranger's file stays.
TEST_F(BackupTest, AFailedBackupThatCannotBeRemovedSaysSo) {
  const std::string dest = dir.file("Save");
  const std::string stamp = dest + "/20060720_143005.incomplete";
  frmBackup w;
  w.Text1->setText(QString::fromStdString(dest));
  w.onProgress = [&](int done, const std::string&) {
    if (done != 1) return;
    std::ofstream(stamp + "/notes.txt") << "not the backup's";
    for (const std::string& name : BackupFileNames(Setting.DataFolder)) {
      fs::remove(Setting.DataFolder + "/" + name);
      fs::create_directory(Setting.DataFolder + "/" + name);
    }
  };
  w.cmdOK_Click();
  Finish(w);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  const std::string& text = boxes.boxes[1].text;
  EXPECT_NE(text.find("を読み込めません。(同じ名前のフォルダがあります)\r\n" + stamp +
                      " を削除できません。このフォルダは完全なバックアップではありません。"),
            std::string::npos)
      << text;
  EXPECT_EQ(Tree(dest),
            (std::vector<std::string>{"20060720_143005.incomplete", "20060720_143005.incomplete/notes.txt"}));
}

// The window going away in the middle of a copy (the program ends) gives
// the backup up: nothing of it is left.
TEST_F(BackupTest, ABackupGivenUpHalfWayLeavesNothing) {
  const std::string dest = dir.file("Save");
  {
    frmBackup w;
    w.stepBytes = 1000;
    w.Text1->setText(QString::fromStdString(dest));
    w.cmdOK_Click();
    while (w.Copying() && w.Frame1->title() != "25%") QCoreApplication::processEvents();
    ASSERT_TRUE(w.Copying());
    // Copied where no one takes it for a backup.
    ASSERT_TRUE(fs::exists(dest + "/20060720_143005.incomplete/Obs"));
    ASSERT_FALSE(fs::exists(dest + "/20060720_143005"));
  }
  EXPECT_TRUE(Tree(dest).empty());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "入力確認");
}

TEST_F(BackupTest, BrowserFillsTheTextOnlyWhenAFolderIsChosen) {
  Setting.BackupPath = "/last/place";
  frmBackup w;
  std::string started;
  w.BrowseForFolder = [&](const std::string& start, std::function<void(const std::string&)>) { started = start; };
  w.Text1->setText("typed");
  w.cmdPath_Click();
  EXPECT_EQ(started, "/last/place");
  EXPECT_EQ(w.Text1->text().toStdString(), "typed");
  w.BrowseForFolder = [](const std::string&, std::function<void(const std::string&)> chosen) { chosen("/chosen"); };
  w.cmdPath_Click();
  EXPECT_EQ(w.Text1->text().toStdString(), "/chosen");
}

// The program may end while the browser is open: the browser goes with its
// window, and no answer reaches the window afterwards.
TEST_F(BackupTest, TheFolderBrowserGoesWithItsWindow) {
  auto* w = new frmBackup;
  w->show();
  QTimer::singleShot(0, w, [w] { delete w; });
  w->cmdPath_Click();  // the browser is open beside the window
  QPointer<QFileDialog> browser = w->findChild<QFileDialog*>();
  ASSERT_FALSE(browser.isNull());
  EXPECT_TRUE(browser->isVisible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(browser.isNull());
}

TEST_F(BackupTest, Picture) {
  Setting.BackupPath = "/media/backup/orvane";
  frmBackup w;
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_backup.png"));
  // Halfway through a copy: the destination and 参照 are locked.
  w.stepBytes = 1000;
  w.Text1->setText(QString::fromStdString(dir.file("Save")));
  w.cmdOK_Click();  // confirmed
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "入力確認");
  while (w.Copying() && w.Frame1->title() != "50%") QCoreApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_backup_copying.png"));
  Finish(w);
}

}  // namespace
