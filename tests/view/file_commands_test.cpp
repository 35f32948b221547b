// Tests of the file commands' logic: messages, refusals, safe writes.
#include "view/file_commands.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/qlmc_format.h"
#include "store/store.h"
#include "support/as_user.h"
#include "support/test_files.h"
#include "view/moves.h"
#include "view/session.h"

namespace {

using test_files::read_whole_file;

// Checks loading, saving and saving under a new name without a window: the outcome codes and their
// messages, which targets are refused, and what remains of the old file and current_path after a
// failure. Files are written to temporary folders or read from the fixtures. pedigree_loaded,
// current_path and the record store are shared by the whole process, so tests give the flag and
// the path a known value before the call that should change or keep them.
std::string TempDir() { return test_files::make_temp_dir("quilmark-files"); }

std::string LoadMessage(int outcome, int dropped, const char *path) {
  // The message is written into this local buffer; returning a std::string copies it before the
  // buffer goes away.
  char buf[FILE_MESSAGE_SIZE];
  view_load_message(outcome, dropped, path, buf, sizeof buf);
  return buf;
}

std::string WriteMessage(int outcome, const char *path) {
  char buf[FILE_MESSAGE_SIZE];
  view_write_message(outcome, path, buf, sizeof buf);
  return buf;
}

TEST(FileCommands, LoadMessages) {
  EXPECT_EQ("Cannot open a.qlmc", LoadMessage(FILE_CANNOT_OPEN, 0, "a.qlmc"));
  EXPECT_EQ("File error: a.qlmc is not in correct format",
            LoadMessage(FILE_BAD_FORMAT, 0, "a.qlmc"));
  EXPECT_EQ("", LoadMessage(FILE_DONE, 0, "a.qlmc"));
  EXPECT_EQ("Warning: information on 1 trait has been dropped",
            LoadMessage(FILE_DONE, 1, "a.qlmc"));
  EXPECT_EQ("Warning: information on 2 traits has been dropped",
            LoadMessage(FILE_DONE, 2, "a.qlmc"));
  EXPECT_EQ("Warning: information on 3 traits has been dropped",
            LoadMessage(FILE_DONE, 3, "a.qlmc"));
}

TEST(FileCommands, WriteMessages) {
  // The blanks at both ends are part of the message and are compared too.
  EXPECT_EQ(" Unable to open out.qlmc ",
            WriteMessage(FILE_CANNOT_OPEN, "out.qlmc"));
  EXPECT_EQ(" Unable to write out.qlmc ",
            WriteMessage(FILE_WRITE_FAILED, "out.qlmc"));
  EXPECT_EQ("", WriteMessage(FILE_DONE, "out.qlmc"));
}

TEST(FileCommands, MissingFolderOrOverlongFileDoesNotLoad) {
  std::string dir = TempDir();
  // A leftover value, to show that a failed load resets the count to 0 rather than leaving it
  // untouched.
  int dropped = 7;
  pedigree_loaded = true;
  EXPECT_EQ(FILE_CANNOT_OPEN,
            view_load_pedigree((dir + "/missing.qlmc").c_str(), FORMAT_QLMC,
                               &dropped));
  EXPECT_FALSE(pedigree_loaded);
  EXPECT_EQ(0, dropped);
  // A folder is no file to read, in either format.
  for (int format : {FORMAT_QLMC, FORMAT_TRABECK}) {
    pedigree_loaded = true;
    EXPECT_EQ(FILE_CANNOT_OPEN, view_load_pedigree(dir.c_str(), format, &dropped));
    EXPECT_FALSE(pedigree_loaded);
  }
  // An existing file under a name longer than current_path holds.
  std::string deep = dir;
  // Nested folders supply the length, since common file systems limit a single name to 255 bytes.
  // The file therefore exists, and only the length of its path can cause the refusal.
  while (deep.size() < 520) {
    deep += "/dddddddddddddddddddddddddddddddddddddddddddddddd";
    ASSERT_EQ(0, mkdir(deep.c_str(), 0700));
  }
  std::string file = deep + "/p.qlmc";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(file) << "]qlmc[ p.qlmc\n";
  pedigree_loaded = true;
  EXPECT_EQ(FILE_CANNOT_OPEN,
            view_load_pedigree(file.c_str(), FORMAT_QLMC, &dropped));
  EXPECT_FALSE(pedigree_loaded);
}

TEST(FileCommands, UnopenableTargetsAreRefusedAndLeftAlone) {
  std::string dir = TempDir();
  std::string folder = dir + "/folder.qlmc";
  ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
  // A folder, a missing parent, a missing parent behind an existing folder and "..", and the empty
  // name.
  std::string targets[] = {folder, dir + "/missing/p.qlmc",
                           dir + "/folder.qlmc/../nowhere/p.qlmc", ""};
  for (const std::string &t : targets)
    EXPECT_EQ(FILE_CANNOT_OPEN, view_write_pedigree(t.c_str(), FORMAT_QLMC))
        << t;
  struct stat st;
  ASSERT_EQ(0, stat(folder.c_str(), &st));
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Opening /dev/null for writing would normally succeed, so this refusal has to come from the
  // file type.
  EXPECT_EQ(FILE_CANNOT_OPEN,
            view_write_pedigree("/dev/null", FORMAT_QLMC));  // no regular file
}

TEST(FileCommands, SaveAsKeepsThePathWhenRefused) {
  std::string dir = TempDir();
  ASSERT_TRUE(set_current_path("old.qlmc"));
  EXPECT_EQ(FILE_CANNOT_OPEN,
            view_save_as((dir + "/missing/new.qlmc").c_str(), FORMAT_QLMC));
  EXPECT_STREQ("old.qlmc", current_path);
  // Too long for current_path; the old path must survive whole, not be replaced by a cut one.
  std::string too_long = dir + "/" + std::string(600, 'n');
  EXPECT_EQ(FILE_CANNOT_OPEN, view_save_as(too_long.c_str(), FORMAT_QLMC));
  EXPECT_STREQ("old.qlmc", current_path);
  std::string fresh = dir + "/new.qlmc";
  EXPECT_EQ(FILE_DONE, view_save_as(fresh.c_str(), FORMAT_TRABECK));
  EXPECT_EQ(fresh, current_path);  // also after an export
  EXPECT_EQ(0, access(fresh.c_str(), F_OK));
}

TEST(FileCommands, WriteKeepsPermissionsAndLinks) {
  std::string dir = TempDir();
  std::string real = dir + "/real.qlmc", link = dir + "/link.qlmc";
  std::ofstream(real) << "old";
  ASSERT_EQ(0, chmod(real.c_str(), 0640));
  // A relative target is resolved from the link's own folder, so the link works whatever the
  // working directory is.
  ASSERT_EQ(0, symlink("real.qlmc", link.c_str()));
  EXPECT_EQ(FILE_DONE, view_write_pedigree(link.c_str(), FORMAT_QLMC));
  struct stat st;
  // lstat looks at the link itself while stat follows it. Replacing the link by a regular file
  // would fail the S_ISLNK check.
  ASSERT_EQ(0, lstat(link.c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(0, stat(real.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 0777);
  EXPECT_NE("old", read_whole_file(real));
}

TEST(FileCommands, ReadOnlyFileIsRefused) {
  std::string dir = as_user::make_user_dir("quilmark-files");
  std::string path = dir + "/ro.qlmc";
  ASSERT_NE("", dir);
  // Permission bits do not hold root back, so under root this refusal could not be observed.
  as_user::run_as_user([&] {
    std::ofstream(path) << "old";
    ASSERT_EQ(0, chmod(path.c_str(), 0444));
    EXPECT_EQ(FILE_CANNOT_OPEN,
              view_write_pedigree(path.c_str(), FORMAT_QLMC));
    EXPECT_EQ("old", read_whole_file(path));
  });
}

std::string Fixture(const char *name) {
  return std::string(QUILMARK_FIXTURES) + "/" + name;
}

TEST(FileCommands, LoadMakesEveryRecordPresentAndSetsTheLimits) {
  struct {
    const char *file;
    int format, dropped, generations;
  } cases[] = {{"family.qlmc", FORMAT_QLMC, 0, 2},
               {"trabeck1.tbk", FORMAT_TRABECK, 1, 3},
               {"trabeck3.tbk", FORMAT_TRABECK, 3, 3}};
  for (const auto &c : cases) {
    // Starts at -1 so that a load that drops nothing still has to write its 0.
    int dropped = -1;
    pedigree_loaded = false;
    ASSERT_EQ(FILE_DONE, view_load_pedigree(Fixture(c.file).c_str(), c.format,
                                            &dropped))
        << c.file;
    EXPECT_TRUE(pedigree_loaded);
    EXPECT_EQ(c.dropped, dropped) << c.file;
    EXPECT_EQ(c.generations, highest_generation) << c.file;
    // Exact equality works because the same double expression is rounded to float on both sides.
    // Two generations give 0.865 and 0.035.
    EXPECT_EQ(static_cast<float>(1 - 0.27 / c.generations), y_max_limit);
    EXPECT_EQ(static_cast<float>(0.07 / c.generations), y_min_limit);
    for (int k = 1; k <= ind_count; k++)
      EXPECT_EQ(STATUS_PRESENT, inds[k].status) << c.file << " ind " << k;
    for (int k = 1; k <= mar_count; k++)
      EXPECT_EQ(STATUS_PRESENT, mars[k].status) << c.file << " mar " << k;
  }
}

TEST(FileCommands, RefusedFileLeavesNoPedigree) {
  int dropped = -1;
  pedigree_loaded = true;
  EXPECT_EQ(FILE_BAD_FORMAT,
            view_load_pedigree(Fixture("refused-truncated.qlmc").c_str(),
                               FORMAT_QLMC, &dropped));
  EXPECT_FALSE(pedigree_loaded);
  // A file that breaks off partway must not leave the records read up to that point.
  EXPECT_EQ(0, ind_count);
  EXPECT_EQ(0, mar_count);
  // A trabeck file is no pedigree in the own format.
  EXPECT_EQ(FILE_BAD_FORMAT, view_load_pedigree(Fixture("trabeck1.tbk").c_str(),
                                                FORMAT_QLMC, &dropped));
}

TEST(FileCommands, SaveWritesTheCanonicalFile) {
  std::string dir = TempDir(), path = dir + "/family.qlmc";
  int dropped;
  ASSERT_EQ(FILE_DONE, view_load_pedigree(Fixture("family.qlmc").c_str(),
                                          FORMAT_QLMC, &dropped));
  // The name written is the path as given: relative here, as in the file.
  char *cwd = getcwd(nullptr, 0);
  ASSERT_EQ(0, chdir(dir.c_str()));
  // EXPECT rather than ASSERT, so that a failure still reaches the chdir back and later tests do
  // not run in the temporary folder.
  EXPECT_EQ(FILE_DONE, view_write_pedigree("family.qlmc", FORMAT_QLMC));
  ASSERT_EQ(0, chdir(cwd));
  // getcwd with a null buffer allocates the result, which the caller has to free.
  free(cwd);
  EXPECT_EQ(read_whole_file(Fixture("family.qlmc")), read_whole_file(path));
}

TEST(FileCommands, FailedWriteKeepsTheOldFileAndPath) {
  std::string dir = TempDir(), path = dir + "/family.qlmc";
  std::ofstream(path) << "old contents";
  int dropped;
  // Loaded before the limit is set, so that there is more than 64 bytes to write.
  ASSERT_EQ(FILE_DONE, view_load_pedigree(Fixture("family.qlmc").c_str(),
                                          FORMAT_QLMC, &dropped));
  ASSERT_TRUE(set_current_path(path.c_str()));
  // Writes past 64 bytes fail as on a full disk.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; once ignored, the write returns an error that the code
  // can report.
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. Keeping the hard limit lets an ordinary process raise it again
  // afterwards.
  struct rlimit small = {64, saved.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  // Outcomes are stored and checked after the limit is lifted, since the test framework's own
  // output to a file would be cut off by it too.
  int save = view_write_pedigree(path.c_str(), FORMAT_QLMC);
  int save_as = view_save_as((dir + "/new.qlmc").c_str(), FORMAT_TRABECK);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(FILE_WRITE_FAILED, save);
  EXPECT_EQ(FILE_WRITE_FAILED, save_as);
  EXPECT_EQ("old contents", read_whole_file(path));
  // A failed save under a new name must not leave a partial file behind.
  EXPECT_NE(0, access((dir + "/new.qlmc").c_str(), F_OK));
  EXPECT_EQ(path, current_path);
}

}  // namespace
