// The folder that may not be written, also where the tests run as root: it
// refuses a new file while the guard lives, and afterwards the folder and
// the thread's rights are what they were.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"

namespace orvane::test {
namespace {

bool CanCreate(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(path.c_str());
  return true;
}

TEST(ScopedReadOnlyFolder, RefusesANewFileWhileItLivesAndPutsEverythingBack) {
  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0750), 0);
  {
    ScopedReadOnlyFolder readOnly(dir.path());
    if (!readOnly.Holds()) GTEST_SKIP() << "a folder's permissions do not hold for this user";
    EXPECT_FALSE(CanCreate(dir.file("new.txt")));
  }
  EXPECT_TRUE(CanCreate(dir.file("new.txt")));
  struct stat st {};
  ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750u);
  // Root writes past a folder's permissions again.
  TempDir other;
  ASSERT_EQ(::chmod(other.path().c_str(), 0555), 0);
  const bool root = ::geteuid() == 0;
  EXPECT_EQ(CanCreate(other.file("new.txt")), root);
  ::chmod(other.path().c_str(), 0700);
}

}  // namespace
}  // namespace orvane::test
