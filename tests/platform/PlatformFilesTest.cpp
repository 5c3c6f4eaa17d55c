/*
 * Tests the file and system helpers: whole-file atomic replacement, the registry store and its
 * COM-port mapping, fake and system clocks, and the message-box recorder. It also covers file
 * stamps, how WriteWholeFile fails, and the error causes shown to the operator. Faults are
 * injected by scoped test helpers that hold only inside their block, so each fault covers just the
 * write under test.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/SystemErrors.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

using namespace orvane::platform;
using orvane::test::ReadFileBytes;
using orvane::test::TempDir;

TEST(AtomicFile, ReplacesWholeFile) {
  TempDir dir;
  std::string f = dir.file("a.txt");
  ASSERT_TRUE(ReplaceFileAtomic(f, "old contents"));
  ASSERT_TRUE(ReplaceFileAtomic(f, "new"));
  EXPECT_EQ(ReadFileBytes(f), "new");
  // Only the target is left in the folder; the replace leaves nothing beside it.
  EXPECT_EQ(ListFiles(dir.path()).size(), 1u);
}

TEST(AtomicFile, FailedReplaceKeepsOldFile) {
  TempDir dir;
  std::string f = dir.file("a.txt");
  ASSERT_TRUE(ReplaceFileAtomic(f, "old contents"));
  {
    // The replace is blocked only while this object lives; after the block the same call succeeds
    // again.
    orvane::test::ScopedReplaceFailure failure(f);
    EXPECT_FALSE(ReplaceFileAtomic(f, "half"));
  }
  EXPECT_EQ(ReadFileBytes(f), "old contents");
  EXPECT_TRUE(ReplaceFileAtomic(f, "new"));
  EXPECT_EQ(ReadFileBytes(f), "new");
}

TEST(AtomicFile, MissingFolderFails) {
  TempDir dir;
  // Missing parent folders are not created, so the replace fails.
  EXPECT_FALSE(ReplaceFileAtomic(dir.file("no/such/a.txt"), "x"));
}

TEST(Registry, ReadsWritesAndMapsSerialPorts) {
  TempDir dir;
  RegistryStore reg(dir.file("sub/registry.conf"));
  // Load fails while the file does not exist, and a port with no entry maps to /dev/ttyS at one
  // less than its number, so COM1 maps to ttyS0.
  EXPECT_FALSE(reg.Load());
  EXPECT_FALSE(reg.Get("SYSTEM_ID").has_value());
  EXPECT_EQ(reg.ComPortDevice(1), "/dev/ttyS0");
  reg.Set("SYSTEM_ID", "1234");
  reg.Set("COM3", "/dev/pts/7");
  reg.Set("DATA_FOLDER", "/data/日本");
  // Save succeeds although the folder "sub" did not exist before.
  ASSERT_TRUE(reg.Save());
  RegistryStore again(dir.file("sub/registry.conf"));
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("SYSTEM_ID"), "1234");
  EXPECT_EQ(again.Get("DATA_FOLDER"), "/data/日本");
  EXPECT_EQ(again.ComPortDevice(3), "/dev/pts/7");
  // COM4 has no entry and falls back to /dev/ttyS3.
  EXPECT_EQ(again.ComPortDevice(4), "/dev/ttyS3");
}

TEST(Clock, FakeClockDrivesLocalDate) {
  // The clock starts at UTC second 0 with a bias of -540 minutes, that is, local time nine hours
  // ahead. The local date is 25569 days plus 9/24 of a day, 25569 being 1970-01-01 in this day
  // count.
  orvane::test::ScopedFakeClock clock(0, -540);
  EXPECT_DOUBLE_EQ(NowLocalDate(), 25569.0 + 9.0 / 24.0);
  clock->AdvanceMs(3600 * 1000);
  EXPECT_EQ(CurrentClock().UtcSeconds(), 3600);
  // One hour later gives 10/24.
  EXPECT_DOUBLE_EQ(NowLocalDate(), 25569.0 + 10.0 / 24.0);
}

TEST(Clock, SystemBiasIsStandardTime) {
  // The tests run with TZ=Asia/Tokyo.
  SystemClock c;
  EXPECT_EQ(c.TimeZoneBias(), -540);
}

TEST(MessageBox, RecorderAnswersInOrderThenByDefault) {
  orvane::test::MessageRecorder rec;
  rec.answers = {MsgResult::No};
  EXPECT_EQ(ShowMessage("終了しますか？", "終了確認", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
  // After the one queued No is used, later boxes get their default answer: this box passes 1 and
  // expects No, the second button of YesNo.
  EXPECT_EQ(ShowMessage("x", "警告", MsgIcon::Exclamation, MsgButtons::YesNo, 1), MsgResult::No);
  // A box with no buttons argument answers Ok.
  EXPECT_EQ(ShowMessage("y", "エラー", MsgIcon::Critical), MsgResult::Ok);
  ASSERT_EQ(rec.boxes.size(), 3u);
  EXPECT_EQ(rec.boxes[0].title, "終了確認");
  EXPECT_EQ(rec.boxes[2].icon, MsgIcon::Critical);
}

// Two writes within one second still give two stamps: the time is kept to
// the nanosecond and the size is part of the stamp.
TEST(FileStamp, TellsWritesWithinOneSecondApart) {
  TempDir dir;
  const std::string f = dir.file("D060720_0102.csv");
  EXPECT_FALSE(ReadFileStamp(f).has_value());
  orvane::test::WriteFileBytes(f, "one");
  const auto first = ReadFileStamp(f);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 3);
  // Pins both times to the whole second, with zero nanoseconds.
  const timespec sameSecond[2] = {{first->modifiedNs / 1000000000, 0}, {first->modifiedNs / 1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), sameSecond, 0), 0);
  const auto pinned = ReadFileStamp(f);
  orvane::test::WriteFileBytes(f, "one,two");
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), sameSecond, 0), 0);
  // The time is the same, but the size went from 3 to 7 bytes.
  EXPECT_NE(ReadFileStamp(f), pinned);  // same second, new size
  const auto sized = ReadFileStamp(f);
  const timespec later[2] = {{first->modifiedNs / 1000000000, 500}, {first->modifiedNs / 1000000000, 500}};
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), later, 0), 0);
  // The time is 500 ns later within the same second, and the size is unchanged.
  EXPECT_NE(ReadFileStamp(f), sized);                   // same second and size, later within it
  EXPECT_FALSE(ReadFileStamp(dir.path()).has_value());  // a folder is no data file
}

TEST(WriteWholeFile, EveryByteReachesTheFileOrTheWriteFails) {
  TempDir dir;
  // 64 KiB is well past the 4096-byte limit of the last case.
  const std::string bytes(64 * 1024, 'p');
  struct Case {
    const char* what;
    std::string path;
    long sizeLimit;      // 0: none
    const char* reason;  // in the operator's words; nullptr: written
  };
  const Case cases[] = {
      {"a new file", dir.file("new.pdf"), 0, nullptr},
      {"a folder that is not there", dir.file("no/such/doc.pdf"), 0, "(ファイルまたはフォルダが見つかりません)"},
      {"a full device", "/dev/full", 0, "(ディスクの空き容量不足)"},
      {"a file that cannot grow past 4096 bytes", dir.file("cut.pdf"), 4096, "(ファイルの大きさの上限を超えました)"},
  };
  for (const Case& c : cases) {
    WriteFailure failure;
    bool written = false;
    {
      std::optional<orvane::test::ScopedFileSizeLimit> limit;
      // The limit is set only for the one WriteWholeFile call in this block.
      if (c.sizeLimit) limit.emplace(c.sizeLimit);
      written = WriteWholeFile(c.path, bytes, failure);
    }
    if (!c.reason) {
      EXPECT_TRUE(written) << c.what << ": " << failure.Text();
      EXPECT_EQ(ReadFileBytes(c.path), bytes) << c.what;
      continue;
    }
    EXPECT_FALSE(written) << c.what;
    EXPECT_EQ(failure.Text(), c.reason) << c.what;
    // A regular file left cut is removed; a device stays what it is.
    struct stat st {};
    // Writes to /dev/full fail with no space left; the device must stay a character device.
    if (c.path == "/dev/full") {
      EXPECT_TRUE(::stat(c.path.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) << c.what;
    } else {
      // Neither the cut file nor a missing folder may exist afterwards.
      EXPECT_NE(::stat(c.path.c_str(), &st), 0) << c.what;
    }
  }
}

// A write that fails leaves the file it was to replace byte for byte (or no
// file where there was none) and nothing beside it.
TEST(WriteWholeFile, AFailedWriteLeavesTheFileItWasToReplace) {
  enum class Fault { kDiskFillsUp, kFileBesideCannotBeMade, kFolderNotWritable };
  struct Case {
    const char* what;
    Fault fault;
    bool existing;
    int error;
  };
  const Case cases[] = {
      {"a new file, the disk fills up", Fault::kDiskFillsUp, false, EFBIG},
      {"an existing file, the disk fills up", Fault::kDiskFillsUp, true, EFBIG},
      {"a new file, the file beside it cannot be made", Fault::kFileBesideCannotBeMade, false, EISDIR},
      {"an existing file, the file beside it cannot be made", Fault::kFileBesideCannotBeMade, true, EISDIR},
      {"a new file, a folder that may not be written", Fault::kFolderNotWritable, false, EACCES},
      {"an existing file, a folder that may not be written", Fault::kFolderNotWritable, true, EACCES},
  };
  const std::string bytes(64 * 1024, 'p');
  const std::string old = "%PDF-1.4 the print of yesterday";
  bool permissionsHeld = true;
  for (const Case& c : cases) {
    // Each case gets a fresh folder, so the file listing below sees only that case.
    TempDir dir;
    const std::string path = dir.file("report.pdf");
    if (c.existing) orvane::test::WriteFileBytes(path, old);
    WriteFailure failure;
    bool written = false;
    {
      std::optional<orvane::test::ScopedFileSizeLimit> fullDisk;
      std::optional<orvane::test::ScopedReplaceFailure> blocked;
      std::optional<orvane::test::ScopedReadOnlyFolder> readOnly;
      switch (c.fault) {
        case Fault::kDiskFillsUp: fullDisk.emplace(4096); break;
        case Fault::kFileBesideCannotBeMade: blocked.emplace(path); break;
        case Fault::kFolderNotWritable: readOnly.emplace(dir.path()); break;
      }
      // If the folder can still be written, as for a user whose permissions bypass the mode, the
      // case is skipped. The test is then reported as skipped at the end.
      if (readOnly && !readOnly->Holds()) {
        permissionsHeld = false;
        continue;
      }
      written = WriteWholeFile(path, bytes, failure);
    }
    EXPECT_FALSE(written) << c.what;
    // The expected cause is EFBIG for the size limit, EISDIR for the blocked file beside the
    // target, and EACCES for the read-only folder.
    EXPECT_EQ(failure.cause, ErrorCause(c.error)) << c.what;
    // Only a folder that may not be written is named, as the one to make
    // writable: the file beside the old one is made there.
    EXPECT_EQ(failure.folder, c.fault == Fault::kFolderNotWritable ? dir.path() : "") << c.what;
    const std::string now = ReadFileBytes(path);
    // The old bytes must be intact. A new file must read back as empty.
    EXPECT_TRUE(now == (c.existing ? old : "")) << c.what << ": " << now.size() << " bytes";
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename());
    // No temporary file may remain beside the target.
    EXPECT_EQ(left, c.existing ? std::vector<std::string>{"report.pdf"} : std::vector<std::string>{}) << c.what;
  }
  if (!permissionsHeld) GTEST_SKIP() << "a folder's permissions do not hold for this user";
}

// The causes an operator can act on read in the program's own words, the
// disk full as the communication log says it; the rest in the system's.
TEST(SystemErrors, CommonCausesInTheProgramsWords) {
  struct Case {
    int error;
    const char* cause;  // nullptr: the system's text
  };
  const Case cases[] = {
      {ENOSPC, "ディスクの空き容量不足"},
      {EDQUOT, "ディスクの空き容量不足"},
      {EACCES, "アクセス権がありません"},
      {EPERM, "アクセス権がありません"},
      {EROFS, "読み取り専用のファイルシステム"},
      {ENOENT, "ファイルまたはフォルダが見つかりません"},
      {EBUSY, "ほかのプログラムが使用中です"},
      {ETXTBSY, "ほかのプログラムが使用中です"},
      // What a backup's folder steps can meet besides.
      {EEXIST, "同じ名前のファイルまたはフォルダがあります"},
      {ENOTEMPTY, "フォルダが空ではありません"},
      {EXDEV, "別のファイルシステムへは移せません"},
      {EMFILE, "開いているファイルが多すぎます"},
      {ENFILE, "システム全体で開いているファイルが多すぎます"},
      {ENOMEM, "メモリ不足"},
      {ELOOP, "リンクの階層が深すぎます"},
      {ENOTSUP, nullptr},
      {EOVERFLOW, nullptr},
  };
  for (const Case& c : cases) {
    // Unlisted errors such as ENOTSUP and EOVERFLOW fall back to strerror, while KnownErrorCause
    // gives an empty string for them.
    EXPECT_EQ(ErrorCause(c.error), c.cause ? c.cause : std::strerror(c.error)) << c.error;
    EXPECT_EQ(KnownErrorCause(c.error), c.cause ? c.cause : "") << c.error;
  }
}

// A replaced file keeps its permissions, and a link to it stays a link.
TEST(WriteWholeFile, AReplacedFileKeepsItsPermissionsAndTheLinkToIt) {
  TempDir dir;
  const std::string file = dir.file("report.pdf");
  const std::string link = dir.file("latest.pdf");
  orvane::test::WriteFileBytes(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("report.pdf", link.c_str()), 0);
  WriteFailure failure;
  // The write goes through the link to report.pdf.
  ASSERT_TRUE(WriteWholeFile(link, "new", failure)) << failure.Text();
  EXPECT_EQ(ReadFileBytes(file), "new");
  struct stat st {};
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  // The link is still a link, not replaced by a regular file.
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Mode 0600 set before the write survives it.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ListFiles(dir.path()).size(), 2u);
}
