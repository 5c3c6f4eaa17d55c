/*
 * Covers clsIniFile's reading rules, its loading and saving, and the exact bytes it writes, plus
 * how clsStr grows. Loaded turns CP932 bytes into text with FromCp932 before LoadIniText, just as
 * settings are read. Sections and keys match byte for byte and case-sensitively, only CR LF ends a
 * line, and the first match of a section or key wins. Lines the reader ignores are gone when the
 * file is saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "app/IniFile.h"
#include "app/TextBuffer.h"
#include "platform/TextCodec.h"

namespace orvane {
namespace {

using test::ReadFileBytes;
using test::TempDir;

// The file's bytes as the settings loader hands them to the reader.
clsIniFile Loaded(const std::string& bytes) {
  clsIniFile ini;
  // LoadIniText takes already-decoded text, so CP932 files have to pass through FromCp932 first.
  ini.LoadIniText(platform::FromCp932(bytes));
  return ini;
}

// Some of these cases matter most. A leading blank becomes part of the key name. A line with a
// second '=' is dropped. Keys in a repeated section cannot be reached. With LF alone, "k=1\nx\n"
// stays inside one value.
TEST(IniFile, DialectQuirks) {
  const struct {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"plain key", "[General]\r\nRunFirst=0\r\n", "General", "RunFirst", "0"},
      {"blank before key is part of it", "[General]\r\n RunFirst=0\r\n", "General", "RunFirst", "dflt"},
      {"blank-led key found by its own name", "[General]\r\n RunFirst=0\r\n", "General", " RunFirst", "0"},
      {"blanks in value kept", "[General]\r\nName= a b \r\n", "General", "Name", " a b "},
      {"case-sensitive key", "[General]\r\nrunfirst=0\r\n", "General", "RunFirst", "dflt"},
      {"case-sensitive section", "[general]\r\nRunFirst=0\r\n", "General", "RunFirst", "dflt"},
      {"second '=' drops the line", "[G]\r\nPath=C:\\a=b\r\n", "G", "Path", "dflt"},
      {"empty value is a value", "[G]\r\nPath=\r\n", "G", "Path", ""},
      {"empty key", "[G]\r\n=v\r\n", "G", "", "v"},
      {"first of two keys", "[G]\r\nk=1\r\nk=2\r\n", "G", "k", "1"},
      {"first of two sections", "[G]\r\nk=1\r\n[G]\r\nk=2\r\nonly=3\r\n", "G", "only", "dflt"},
      {"empty section name", "[]\r\nk=1\r\n", "", "k", "1"},
      {"lone '[' is no section", "[G]\r\n[\r\nk=1\r\n", "G", "k", "1"},
      {"brackets inside the name", "[[a]]\r\nk=1\r\n", "[a]", "k", "1"},
      {"LF alone does not end a line", "[G]\nk=1\n", "G", "k", "dflt"},
      {"LF-only file as one key line", "[G]\r\nk=1\nx\n", "G", "k", "1\nx\n"},
      {"LF-only file as one section line", "[G\nk=1]\r\nj=2\r\n", "G\nk=1", "j", "2"},
      {"key before any section is dropped", "k=1\r\n[G]\r\nj=2\r\n", "G", "k", "dflt"},
      {"comments and blank lines ignored", "; c=1\r\n[G]\r\n\r\n;x\r\nk=1\r\n", "G", "k", "1"},
      {"missing section", "[G]\r\nk=1\r\n", "H", "k", "dflt"},
      {"last line without CR LF", "[G]\r\nk=1", "G", "k", "1"},
  };
  for (const auto& c : cases) {
    const clsIniFile ini = Loaded(c.file);
    // "dflt" tells a missing key apart from a key whose value is empty.
    EXPECT_EQ(ini.GetString(c.section, c.key, "dflt"), c.expected) << c.name;
  }
}

TEST(IniFile, LoadedTextReplacesWhatWasHeld) {
  clsIniFile ini;
  ini.SetString("A", "k", "v");
  ini.LoadIniText("[B]\r\nk=w\r\n");
  EXPECT_EQ(ini.GetString("A", "k", "d"), "d");
  EXPECT_EQ(ini.GetString("B", "k", "d"), "w");
  // Loading empty text leaves no sections at all.
  ini.LoadIniText("");
  EXPECT_TRUE(ini.Sections().empty());
}

TEST(IniFile, LoadIniFileReadsACp932FileAndKeepsWhatWasHeldWithoutOne) {
  TempDir dir;
  clsIniFile ini;
  ini.SetString("A", "k", "v");
  // A missing file or a folder makes the load return false and leaves the held entries untouched.
  EXPECT_FALSE(ini.LoadIniFile(dir.file("none.ini")));
  EXPECT_FALSE(ini.LoadIniFile(dir.path()));  // a folder is not a file
  EXPECT_EQ(ini.GetString("A", "k", "d"), "v");
  // The file is written as CP932 and read back as UTF-8 text, and the successful load also drops
  // section A.
  test::WriteFileBytes(dir.file("t.ini"), platform::ToCp932("[設定]\r\n単位=℃\r\n"));
  ASSERT_TRUE(ini.LoadIniFile(dir.file("t.ini")));
  EXPECT_EQ(ini.GetString("設定", "単位", "d"), "℃");
  EXPECT_EQ(ini.GetString("A", "k", "d"), "d");
}

TEST(IniFile, WritesExactBytes) {
  TempDir dir;
  clsIniFile ini;
  ASSERT_TRUE(ini.SaveIniFile(dir.file("none.ini")));
  // Even an empty file gets one CR LF. Each section is followed by a blank line, and the file ends
  // with a further CR LF.
  EXPECT_EQ(ReadFileBytes(dir.file("none.ini")), "\r\n");

  ini.SetString("A", "k", "v");
  ASSERT_TRUE(ini.SaveIniFile(dir.file("a.ini")));
  EXPECT_EQ(ReadFileBytes(dir.file("a.ini")), "[A]\r\nk=v\r\n\r\n\r\n");
}

TEST(IniFile, SetStringChangesFirstMatchAndAppendsTheRest) {
  TempDir dir;
  clsIniFile ini = Loaded("[G]\r\nk=1\r\n[H]\r\n[G]\r\nk=2\r\n");
  // Only the first [G] is changed, and the new key is appended to that section. The second [G]
  // keeps k=2, the empty [H] is still written, and the unknown section Z goes at the end.
  ini.SetString("G", "k", "x");
  ini.SetString("G", "new", "y");
  ini.SetString("Z", "z", "");
  ASSERT_TRUE(ini.SaveIniFile(dir.file("out.ini")));
  EXPECT_EQ(ReadFileBytes(dir.file("out.ini")),
            "[G]\r\nk=x\r\nnew=y\r\n\r\n[H]\r\n\r\n[G]\r\nk=2\r\n\r\n[Z]\r\nz=\r\n\r\n\r\n");
}

TEST(IniFile, LoadSaveKeepsEntriesAndDropsIgnoredLines) {
  TempDir dir;
  clsIniFile ini = Loaded("[S]\r\n;note\r\n\r\nb=2\r\na=1\r\nbad=1=2\r\nnoequals\r\n[T]\r\nk=\r\n");
  ASSERT_TRUE(ini.SaveIniFile(dir.file("out.ini")));
  // The comment, the blank line, "bad=1=2" and "noequals" are dropped, while the remaining keys
  // keep their file order, b before a.
  EXPECT_EQ(ReadFileBytes(dir.file("out.ini")), "[S]\r\nb=2\r\na=1\r\n\r\n[T]\r\nk=\r\n\r\n\r\n");
}

TEST(IniFile, TextIsCp932OnDisk) {
  TempDir dir;
  clsIniFile ini;
  ini.SetString("温度", "単位", "℃㎡－");
  ASSERT_TRUE(ini.SaveIniFile(dir.file("j.ini")));
  // The expected bytes are the file's raw CP932 content; reading them back must return the same
  // UTF-8 text.
  EXPECT_EQ(ReadFileBytes(dir.file("j.ini")),
            "[\x89\xB7\x93\x78]\r\n\x92\x50\x88\xCA=\x81\x8E\x87\x75\x81\x7C\r\n\r\n\r\n");
  const clsIniFile back = Loaded(ReadFileBytes(dir.file("j.ini")));
  EXPECT_EQ(back.GetString("温度", "単位", ""), "℃㎡－");
}

TEST(TextBuffer, GrowsByWholeSteps) {
  clsStr s;
  EXPECT_EQ(s.BufSize(), 128);
  // A step of zero or less is ignored, so the default of 128 stays.
  for (int step : {0, -5}) {
    s.SetBufSize(step);
    EXPECT_EQ(s.BufSize(), 128);
  }
  s.SetBufSize(10);
  s.Strcat("");
  // Appending nothing to an empty buffer reserves nothing.
  EXPECT_EQ(s.Capacity(), 0);
  EXPECT_EQ(s.Text(), "");
  const std::string longText(25, 'x');
  s.Strcat("ab");
  EXPECT_EQ(s.Capacity(), 10);
  s.Strcat(longText);  // longer than free room plus one step
  EXPECT_EQ(s.Text(), "ab" + longText);
  // Growth comes in whole steps from the current capacity: 27 characters need more than 10, and
  // one step gives only 20, so two steps give 30.
  EXPECT_EQ(s.Capacity(), 30);
}

// Writing the text replaces everything; the buffer then grows from the new
// length by whole steps again.
TEST(TextBuffer, WritingTheTextReplacesTheWholeContent) {
  clsStr s;
  s.SetBufSize(10);
  s.Strcat("old content");
  // 11 characters with a step of 10 need two steps, which gives 20.
  ASSERT_EQ(s.Capacity(), 20);
  s.SetText("new");
  EXPECT_EQ(s.Text(), "new");
  // The new capacity is exactly the text's length, 3; the next append then needs 4 and grows by
  // one step to 13.
  EXPECT_EQ(s.Capacity(), 3);
  s.Strcat("x");
  EXPECT_EQ(s.Text(), "newx");
  EXPECT_EQ(s.Capacity(), 13);
}

}  // namespace
}  // namespace orvane
