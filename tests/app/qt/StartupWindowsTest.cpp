/*
 * Checks the startup windows against a throwaway home folder: the version and system-id texts read
 * from the registry, the about box, the data-folder dialog's refuse, browse, cancel and OK paths,
 * and the single-instance guard. Before each test the fixture points ORVANE_HOME and the registry
 * file into a temp folder, and afterwards it repoints the registry at a file no test writes, so
 * stored values do not carry from one test to the next. Message boxes go to a recorder instead of
 * the screen, so each test can count them and read their title and text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "app/qt/VersionText.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmDataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/qt/SingleInstance.h"

using namespace orvane;

// The program's own version here is 1.1.4. An installed version equal to it is shown alone; any
// other value, even an empty one, is followed by the program version in brackets.
TEST(VersionText, InstalledVersionAndProgramVersion) {
  EXPECT_EQ(VersionText("1.1.4"), "Ver. 1.1.4");
  EXPECT_EQ(VersionText("1.2.0"), "Ver. 1.2.0 (1.1.4)");
  EXPECT_EQ(VersionText(""), "Ver.  (1.1.4)");
}

// The number is zero-padded to eight digits after the sign, so -5 becomes -00000005. A longer
// number is kept whole, and no id gives only the prefix.
TEST(VersionText, SystemIdHasAtLeastEightDigits) {
  EXPECT_EQ(SystemIdText(1), "SystemID: 00000001");
  EXPECT_EQ(SystemIdText(123456789), "SystemID: 123456789");
  EXPECT_EQ(SystemIdText(-5), "SystemID: -00000005");
  EXPECT_EQ(SystemIdText(std::nullopt), "SystemID: ");
}

class StartupWindows : public ::testing::Test {
 protected:
  // Setting.DataFolder starts at the temp folder's Data, so a test can see whether a dialog
  // changed it.
  void SetUp() override {
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::ResetRegistry(dir.file("registry.conf"));
    Setting.DataFolder = dir.file("Data");
  }
  // Moves the registry off registry.conf before the temp folder is removed along with the fixture.
  void TearDown() override {
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }
  // Members are destroyed in reverse order, so the recorder and temp folder go first and the
  // program state is put back last.
  test::ScopedProgramState state;
  test::TempDir dir;
  test::MessageRecorder boxes;
};

// SYSTEM_ID 42 comes out zero-padded. VERSION 1.2.0 differs from 1.1.4, so the program version
// follows in brackets.
TEST_F(StartupWindows, AboutShowsRegistryTexts) {
  platform::Registry().Set("VERSION", "1.2.0");
  platform::Registry().Set("SYSTEM_ID", "42");
  frmAbout about;
  EXPECT_EQ(about.windowTitle().toStdString(), "バージョン情報");
  EXPECT_EQ(about.lblVersion->text().toStdString(), "Ver. 1.2.0 (1.1.4)");
  EXPECT_EQ(about.lblSystemID->text().toStdString(), "SystemID: 00000042");
  EXPECT_EQ(about.lblProducts->text().toStdString(), "Tessival 「オルヴェイン」");
}

// VERSION is read into a 16-byte buffer: up to its first zero byte, and a
// value longer than the buffer counts as missing.
TEST_F(StartupWindows, VersionLongerThanItsBufferCountsAsMissing) {
  // The embedded zero byte cuts the second value back to 1.1.4. The 16-byte value fills the buffer
  // and falls back to the empty-version form, while the 15-byte one is shown whole.
  const struct {
    std::string value;
    const char* text;
  } cases[] = {{"1.1.4", "Ver. 1.1.4"},
               {std::string("1.1.4\0junk", 10), "Ver. 1.1.4"},
               {"1.1.4-build-0123", "Ver.  (1.1.4)"},  // 16 bytes
               {"1.1.4-build-012", "Ver. 1.1.4-build-012 (1.1.4)"}};
  for (const auto& c : cases) {
    platform::Registry().Set("VERSION", c.value);
    EXPECT_EQ(VersionTextFromRegistry(), c.text) << c.value;
  }
}

// SYSTEM_ID is a 32-bit value: written unsigned above 2147483647 it is taken
// as that 32-bit value, not refused.
TEST_F(StartupWindows, SystemIdWrittenUnsignedIsTheThirtyTwoBitValue) {
  // 4294967295 reads as -1 and 2147483648 as INT32_MIN. 4294967296 needs 33 bits, so it gives no
  // id, as trailing junk and an empty value do.
  const struct {
    const char* value;
    std::optional<int32_t> id;
  } cases[] = {{"4660", 4660}, {"2147483647", 2147483647},   {"2147483648", INT32_MIN}, {"4294967295", -1},
               {"-5", -5},     {"4294967296", std::nullopt}, {"12x", std::nullopt},     {"", std::nullopt}};
  for (const auto& c : cases) {
    platform::Registry().Set("SYSTEM_ID", c.value);
    EXPECT_EQ(RegistrySystemId(), c.id) << c.value;
  }
  // The unsigned form carries through to the text, where -1 is shown as -00000001.
  platform::Registry().Set("SYSTEM_ID", "4294967295");
  EXPECT_EQ(SystemIdTextFromRegistry(), "SystemID: -00000001");
}

// An empty path gives exactly one error box and leaves the stored folder untouched.
TEST_F(StartupWindows, DataFolderRefusesEmptyText) {
  frmDataFolder w;
  w.txtPath->clear();
  w.cmdOK_Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "エラー");
  EXPECT_EQ(boxes.boxes[0].text, "フォルダを設定してください。");
  EXPECT_EQ(Setting.DataFolder, dir.file("Data"));
}

TEST_F(StartupWindows, DataFolderBrowseStartsFromStoredFolderAndCancelKeepsIt) {
  std::vector<std::string> starts;
  // BrowseForFolder is a replaceable static hook. The stub records each start folder and answers
  // with /elsewhere/ followed by the call count.
  auto saved = frmDataFolder::BrowseForFolder;
  frmDataFolder::BrowseForFolder = [&](QWidget*, const std::string& start,
                                       std::function<void(const std::string&)> chosen) {
    starts.push_back(start);
    chosen("/elsewhere/" + std::to_string(starts.size()));
  };
  {
    frmDataFolder w;
    EXPECT_EQ(w.txtPath->text().toStdString(), dir.file("Data"));
    // Both browses start from the stored folder, not from the /elsewhere/1 that the first one put
    // in the box.
    w.cmdPath_Click();
    w.cmdPath_Click();
    EXPECT_EQ(w.txtPath->text().toStdString(), "/elsewhere/2");
    // Cancel drops the box text /elsewhere/2, so Setting.DataFolder keeps its old value.
    w.cmdCancel->click();
  }
  frmDataFolder::BrowseForFolder = saved;
  EXPECT_EQ(starts, (std::vector<std::string>{dir.file("Data"), dir.file("Data")}));
  EXPECT_EQ(Setting.DataFolder, dir.file("Data"));
}

// Two paths are each refused before anything reaches the registry: a name with ü, which has no
// CP932 form, and a path over 255 CP932 bytes.
TEST_F(StartupWindows, DataFolderRefusesWhatTheRegistryWouldNotGiveBack) {
  std::string deep = "/";
  for (int i = 0; i < 128; ++i) deep += "観";  // 129 characters, 257 CP932 bytes
  for (const std::string& folder : {dir.file("Zürich"), deep}) {
    boxes.boxes.clear();
    frmDataFolder w;
    w.txtPath->setText(QString::fromStdString(folder));
    w.cmdOK_Click();
    ASSERT_EQ(boxes.boxes.size(), 1u) << folder;
    EXPECT_EQ(boxes.boxes[0].title, "エラー");
    EXPECT_EQ(Setting.DataFolder, dir.file("Data"));
    EXPECT_FALSE(platform::Registry().Get("DATA_FOLDER").has_value());
  }
  // The recorder is cleared at the top of each pass, so this checks the deep path's message only;
  // the text of the Zürich box is not checked.
  EXPECT_EQ(boxes.boxes[0].text, "フォルダが長すぎます。半角255文字（全角文字は2文字分）以内で設定してください。");
}

// A pasted path longer than the box takes is kept whole and refused as a
// long typed one is: cut, OK would have stored another folder.
TEST_F(StartupWindows, DataFolderRefusesAPastedPathLongerThanTheBoxTakes) {
  // The 300 extra bytes take the path well past 255.
  const std::string pasted = dir.file("") + std::string(300, 'p');
  frmDataFolder w;
  QApplication::clipboard()->setText(QString::fromStdString(pasted));
  w.txtPath->selectAll();
  // Pasting replaces the whole selection, and the next check shows the line edit kept all of it
  // without cutting it to a maximum length.
  w.txtPath->paste();
  EXPECT_EQ(w.txtPath->text().toStdString(), pasted);
  w.cmdOK_Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "エラー");
  EXPECT_EQ(boxes.boxes[0].text, "フォルダが長すぎます。半角255文字（全角文字は2文字分）以内で設定してください。");
  // A refused OK must not accept the dialog.
  EXPECT_FALSE(w.result() == QDialog::Accepted);
  EXPECT_EQ(Setting.DataFolder, dir.file("Data"));
  EXPECT_FALSE(platform::Registry().Get("DATA_FOLDER").has_value());
}

// With a valid path, OK updates Setting.DataFolder, calls onFolderChanged with the new folder and
// writes DATA_FOLDER to registry.conf.
TEST_F(StartupWindows, DataFolderOkStoresAppliesAndSaves) {
  frmDataFolder w;
  std::string applied;
  w.onFolderChanged = [&](const std::string& f) { applied = f; };
  w.txtPath->setText(QString::fromStdString(dir.file("New")));
  w.cmdOK_Click();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Setting.DataFolder, dir.file("New"));
  EXPECT_EQ(applied, dir.file("New"));
  // A fresh store loaded from the file shows that the value reached disk, not only the live
  // registry.
  platform::RegistryStore reg(dir.file("registry.conf"));
  reg.Load();
  EXPECT_EQ(reg.Get("DATA_FOLDER"), dir.file("New"));
}

// The key carries the process id, so separate test processes use separate keys. A second
// Acquire(true) is refused and asks the first copy to raise itself; Acquire(false) is refused too.
TEST(SingleInstance, SecondCopyIsRefusedAndRaisesTheFirst) {
  std::string key = "orvane-test-" + std::to_string(QCoreApplication::applicationPid());
  platform::SingleInstance first(key);
  ASSERT_TRUE(first.Acquire(true));
  int raised = 0;
  first.onRaiseRequest = [&] { ++raised; };
  {
    platform::SingleInstance second(key);
    EXPECT_FALSE(second.Acquire(true));
  }
  // The raise request arrives through the event loop, so events are pumped in up to 50 rounds of
  // 20 ms until it lands.
  for (int i = 0; i < 50 && raised == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(raised, 1);
  platform::SingleInstance quiet(key);
  EXPECT_FALSE(quiet.Acquire(false));
}
