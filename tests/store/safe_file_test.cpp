// Tests of the safe replacement of files.
#include "store/safe_file.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/as_user.h"
#include "support/test_files.h"

namespace {

using test_files::read_whole_file;

std::string TempDir() { return test_files::make_temp_dir("quilmark-safe"); }
std::string UserDir() { return as_user::make_user_dir("quilmark-safe"); }

void WriteFile(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Replaces target with bytes; false when either step fails.
bool Save(const std::string &target, const std::string &bytes) {
  SafeFile f;
  if (!safe_file_open(&f, target.c_str())) return false;
  fwrite(bytes.data(), 1, bytes.size(), f.fp);
  return safe_file_commit(&f);
}

struct stat Stat(const std::string &path) {
  struct stat st = {};
  EXPECT_EQ(0, stat(path.c_str(), &st)) << path;
  return st;
}

// The names in dir, sorted: nothing may be left beside a target.
std::vector<std::string> Entries(const std::string &dir) {
  std::vector<std::string> names;
  DIR *d = opendir(dir.c_str());
  if (!d) return names;
  while (struct dirent *e = readdir(d))
    if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
      names.push_back(e->d_name);
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// Who runs a case given to as_user::run(drop, ...).
const char *Who(bool drop) {
  return drop && as_user::can_switch() ? "as 65534" : "as the tests' user";
}

// Whether path holds bytes, told without printing kilobytes of them.
::testing::AssertionResult Holds(const std::string &path,
                                 const std::string &bytes) {
  std::string got = read_whole_file(path);
  if (got == bytes) return ::testing::AssertionSuccess();
  size_t i = 0;
  while (i < got.size() && i < bytes.size() && got[i] == bytes[i]) i++;
  return ::testing::AssertionFailure()
         << path << " holds " << got.size() << " bytes, not " << bytes.size()
         << "; they differ from byte " << i;
}

// n bytes of every value, so that a change anywhere shows.
std::string Bytes(size_t n, int seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; i++) s[i] = static_cast<char>((i * 7 + seed) % 256);
  return s;
}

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
  for (bool linked : {false, true}) {  // replaced by rename, or in place
    std::string dir = TempDir(), target = dir + "/p.qlmc";
    std::ofstream(target) << "old";
    if (linked) {
      ASSERT_EQ(0, link(target.c_str(), (dir + "/q.qlmc").c_str()));
    }
    SafeFile f;
    ASSERT_TRUE(safe_file_open(&f, target.c_str()));
    fputs("new", f.fp);
    safe_file_abandon(&f);
    EXPECT_EQ("old", read_whole_file(target)) << linked;
    EXPECT_EQ(linked ? 2u : 1u, Entries(dir).size()) << linked;
  }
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
  std::string dir = UserDir(), target = dir + "/p.qlmc";
  ASSERT_NE("", dir);
  as_user::run_as_user([&] {
    std::ofstream(target) << "old";
    ASSERT_EQ(0, chmod(target.c_str(), 0444));
    SafeFile f;
    EXPECT_FALSE(safe_file_open(&f, target.c_str()));
    EXPECT_EQ("old", read_whole_file(target));
    EXPECT_EQ(std::vector<std::string>{"p.qlmc"}, Entries(dir));
  });
}

// A file under two names is one file: both names see the new contents.
// Also as another user, in a folder of its own.
TEST(SafeFile, HardLinkedFileIsWrittenInPlace) {
  for (bool drop : {false, true}) {
    std::string dir = UserDir(), a = dir + "/p.qlmc", b = dir + "/q.qlmc";
    ASSERT_NE("", dir);
    as_user::run(drop, [&] {
      WriteFile(a, "old contents");
      ASSERT_EQ(0, link(a.c_str(), b.c_str()));
      ino_t ino = Stat(a).st_ino;
      // Longer, then shorter through the other name: cut to its length.
      const struct {
        const std::string &name;
        std::string bytes;
      } saves[] = {{a, Bytes(5000, 1)}, {b, "x"}};
      for (const auto &save : saves) {
        const std::string &bytes = save.bytes;
        ASSERT_TRUE(Save(save.name, bytes)) << Who(drop);
        EXPECT_TRUE(Holds(a, bytes)) << Who(drop);
        EXPECT_TRUE(Holds(b, bytes)) << Who(drop);
        EXPECT_EQ(ino, Stat(a).st_ino) << Who(drop);
        EXPECT_EQ(2u, Stat(b).st_nlink) << Who(drop);
        EXPECT_EQ((std::vector<std::string>{"p.qlmc", "q.qlmc"}), Entries(dir));
      }
    });
  }
}

// An overwrite needs no new file in the folder, so neither does a save.
// Root may make one there and so replaces the file by rename.
TEST(SafeFile, WritableFileInReadOnlyFolderIsSaved) {
  for (bool drop : {false, true}) {
    std::string dir = UserDir(), target = dir + "/p.qlmc";
    ASSERT_NE("", dir);
    as_user::run(drop, [&] {
      WriteFile(target, "old contents");
      ino_t ino = Stat(target).st_ino;
      ASSERT_EQ(0, chmod(dir.c_str(), 0555));
      EXPECT_TRUE(Save(target, "new")) << Who(drop);
      EXPECT_EQ("new", read_whole_file(target)) << Who(drop);
      if (geteuid() != 0) {
        EXPECT_EQ(ino, Stat(target).st_ino);
        // A new file cannot be made there at all.
        EXPECT_FALSE(Save(dir + "/new.qlmc", "new"));
      }
      EXPECT_EQ(std::vector<std::string>{"p.qlmc"}, Entries(dir)) << Who(drop);
      chmod(dir.c_str(), 0755);
    });
  }
}

// A shared file stays its owner's: root replacing a user's file hands the
// new one over, and a user who may write a file of root's (through its
// group or as anyone) writes it in place.
TEST(SafeFile, FileOfAnotherOwnerKeepsItsOwner) {
  if (!as_user::can_switch()) GTEST_SKIP() << "needs root to hand out files";
  const struct {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool drop;
  } cases[] = {{as_user::kUid, as_user::kGid, 0640, false},
               {0, 0, 0666, true},
               {0, as_user::kGid, 0664, true}};
  for (const auto &c : cases) {
    std::string dir = UserDir(), target = dir + "/p.qlmc";
    ASSERT_NE("", dir);
    WriteFile(target, "old contents");
    ASSERT_EQ(0, chown(target.c_str(), c.uid, c.gid));
    ASSERT_EQ(0, chmod(target.c_str(), c.mode));
    ino_t ino = Stat(target).st_ino;
    as_user::run(c.drop, [&] {
      EXPECT_TRUE(Save(target, "new")) << c.uid << ":" << c.gid;
      EXPECT_EQ("new", read_whole_file(target));
    });
    struct stat st = Stat(target);
    EXPECT_EQ(c.uid, st.st_uid);
    EXPECT_EQ(c.gid, st.st_gid) << c.uid;
    EXPECT_EQ(c.mode, st.st_mode & 07777) << c.uid;
    if (c.drop) {
      EXPECT_EQ(ino, st.st_ino);  // written in place
    }
    EXPECT_EQ(std::vector<std::string>{"p.qlmc"}, Entries(dir)) << c.uid;
  }
}

// Writes past the file size limit fail as on a full disk. Written in
// place, the file keeps its old bytes: growing it is refused before any
// byte changes (also where no copy of them can be read to put back), and
// an overwrite that fails part way is undone.
TEST(SafeFile, FailedWriteInPlaceLeavesTheOldBytes) {
  const struct {
    size_t old_size, new_size;
    rlim_t limit;
    mode_t mode;
  } cases[] = {{10, 300, 100, 0600},
               {150, 300, 200, 0600},
               {10, 300, 100, 0200},  // write only: no copy to put back
               {3000, 300, 100, 0600},
               {3000, 2000, 1000, 0600}};
  for (const auto &c : cases) {
    std::string dir = UserDir(), a = dir + "/p.qlmc", b = dir + "/q.qlmc";
    ASSERT_NE("", dir);
    as_user::run_as_user([&] {
      std::string old = Bytes(c.old_size, 3);
      WriteFile(a, old);
      ASSERT_EQ(0, link(a.c_str(), b.c_str()));
      ASSERT_EQ(0, chmod(a.c_str(), c.mode));
      ino_t ino = Stat(a).st_ino;
      signal(SIGXFSZ, SIG_IGN);
      struct rlimit small = {c.limit, c.limit};
      ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
      EXPECT_FALSE(Save(a, Bytes(c.new_size, 5)));
      ASSERT_EQ(0, chmod(a.c_str(), 0600));
      char at[64];
      snprintf(at, sizeof at, "%zu to %zu bytes, mode %o", c.old_size,
               c.new_size, static_cast<unsigned>(c.mode));
      EXPECT_TRUE(Holds(a, old)) << at;
      EXPECT_TRUE(Holds(b, old)) << at;
      EXPECT_EQ(ino, Stat(a).st_ino) << at;
      EXPECT_EQ((std::vector<std::string>{"p.qlmc", "q.qlmc"}), Entries(dir));
    });
  }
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
