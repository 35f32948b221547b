// Tests of the safe replacement of files.
#include "store/safe_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_files.h"

namespace {

using test_files::read_whole_file;

std::string TempDir() { return test_files::make_temp_dir("quilmark-safe"); }

TEST(SafeFile, CommitReplacesTheTarget) {
  std::string dir = TempDir(), target = dir + "/p.qlmc";
  std::ofstream(target) << "old";
  SafeFile f;
  ASSERT_TRUE(safe_file_open(&f, target.c_str()));
  fputs("new", f.fp);
  EXPECT_EQ("old", read_whole_file(target));  // untouched until the commit
  ASSERT_TRUE(safe_file_commit(&f));
  EXPECT_EQ("new", read_whole_file(target));
  struct stat st;
  ASSERT_EQ(0, stat(target.c_str(), &st));
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(0666 & ~mask, st.st_mode & 0777);
}

TEST(SafeFile, AbandonLeavesTheTarget) {
  std::string dir = TempDir(), target = dir + "/p.qlmc";
  std::ofstream(target) << "old";
  SafeFile f;
  ASSERT_TRUE(safe_file_open(&f, target.c_str()));
  std::string temp = f.temp;
  fputs("new", f.fp);
  safe_file_abandon(&f);
  EXPECT_EQ("old", read_whole_file(target));
  EXPECT_NE(0, access(temp.c_str(), F_OK));
}

TEST(SafeFile, FailuresAreReported) {
  std::string dir = TempDir();
  SafeFile f;
  EXPECT_FALSE(safe_file_open(&f, (dir + "/missing/p.qlmc").c_str()));
  EXPECT_FALSE(safe_file_open(&f, ""));
  // Neither a folder nor a pipe is replaced by a file.
  std::string sub = dir + "/sub", fifo = dir + "/fifo";
  mkdir(sub.c_str(), 0755);
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
  for (const std::string &target : {sub, fifo}) {
    if (safe_file_open(&f, target.c_str())) {
      safe_file_abandon(&f);
      ADD_FAILURE() << target << " taken as a file to replace";
    }
    struct stat st;
    ASSERT_EQ(0, lstat(target.c_str(), &st));
    EXPECT_TRUE(S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode)) << target;
  }
}

// An existing file is replaced as an overwrite would change it: written
// through its symbolic link, which stays, and with its own permissions.
TEST(SafeFile, LinksAreFollowedAndPermissionsKept) {
  std::string dir = TempDir(), real = dir + "/real.eps", link = dir + "/out.eps";
  std::ofstream(real) << "old";
  ASSERT_EQ(0, chmod(real.c_str(), 0640));
  ASSERT_EQ(0, symlink("real.eps", link.c_str()));
  SafeFile f;
  ASSERT_TRUE(safe_file_open(&f, link.c_str()));
  fputs("new", f.fp);
  ASSERT_TRUE(safe_file_commit(&f));
  struct stat st;
  ASSERT_EQ(0, lstat(link.c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ("new", read_whole_file(real));
  ASSERT_EQ(0, stat(real.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
  // Nothing is left beside either name: the folder empties with the two.
  ASSERT_EQ(0, unlink(link.c_str()));
  ASSERT_EQ(0, unlink(real.c_str()));
  EXPECT_EQ(0, rmdir(dir.c_str()));
}

// What an overwrite could not open is not replaced either.
TEST(SafeFile, FileWithoutWriteAccessIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::string dir = TempDir(), target = dir + "/p.qlmc";
  std::ofstream(target) << "old";
  ASSERT_EQ(0, chmod(target.c_str(), 0444));
  SafeFile f;
  EXPECT_FALSE(safe_file_open(&f, target.c_str()));
  EXPECT_EQ("old", read_whole_file(target));
}

TEST(SafeFile, FullDiskIsAFailure) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  SafeFile f;
  std::string dir = TempDir(), target = dir + "/p.qlmc";
  ASSERT_TRUE(safe_file_open(&f, target.c_str()));
  // Point the stream at a device that refuses every write.
  FILE *full = freopen("/dev/full", "w", f.fp);
  ASSERT_NE(nullptr, full);
  for (int i = 0; i < 10000; i++) fputs("0123456789", f.fp);
  EXPECT_FALSE(safe_file_commit(&f));
  EXPECT_NE(0, access(target.c_str(), F_OK));
}

}  // namespace
