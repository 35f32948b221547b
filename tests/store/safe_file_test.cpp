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
  // A folder cannot be replaced by a file.
  std::string sub = dir + "/sub";
  mkdir(sub.c_str(), 0755);
  ASSERT_TRUE(safe_file_open(&f, sub.c_str()));
  fputs("x", f.fp);
  EXPECT_FALSE(safe_file_commit(&f));
  struct stat st;
  ASSERT_EQ(0, stat(sub.c_str(), &st));
  EXPECT_TRUE(S_ISDIR(st.st_mode));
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
