// Running a test case in a forked child, as an unprivileged user when the
// tests run as root: root may write any file and folder, so access rights
// are only tried for real as another user.
#ifndef QUILMARK_TESTS_SUPPORT_AS_USER_H
#define QUILMARK_TESTS_SUPPORT_AS_USER_H

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "support/test_files.h"

namespace as_user {

constexpr uid_t kUid = 65534;  // nobody
constexpr gid_t kGid = 65534;  // nogroup

// True when the tests run as root, which can hand files to kUid and
// become it.
inline bool can_switch() { return geteuid() == 0; }

// In the child: become kUid/kGid with no other groups; false on failure.
inline bool become_user() {
  return setgroups(0, nullptr) == 0 && setgid(kGid) == 0 && setuid(kUid) == 0;
}

// Runs body in a forked child and waits for it. With drop, and when the
// tests run as root, the child first becomes kUid/kGid; otherwise it
// keeps the tests' user. The child prints its own failures; any of them
// (or a child that dies) is a failure of the calling test.
inline void run(bool drop, const std::function<void()> &body) {
  fflush(nullptr);
  std::cout.flush();
  pid_t pid = fork();
  ASSERT_NE(-1, pid) << "fork";
  if (pid == 0) {
    int code = 0;
    if (drop && can_switch() && !become_user()) {
      perror("as_user: switching to 65534");
      code = 2;
    } else {
      body();
      code = ::testing::Test::HasFailure() ? 1 : 0;
    }
    fflush(nullptr);
    std::cout.flush();
    _exit(code);  // nothing of the parent's test run goes on in the child
  }
  int status = 0;
  ASSERT_EQ(pid, waitpid(pid, &status, 0));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the case in the child failed (status " << status << ")";
}

// Runs body as kUid/kGid (as the tests' user when they do not run as root).
inline void run_as_user(const std::function<void()> &body) { run(true, body); }

// Runs body in a child of the tests' own user, for process-wide settings
// such as resource limits.
inline void run_in_child(const std::function<void()> &body) {
  run(false, body);
}

// A new empty folder /tmp/<prefix>-XXXXXX that kUid may write: handed to
// it when the tests run as root (a fresh one is private to its maker, and
// /tmp lets everyone through). "" when it cannot be made.
inline std::string make_user_dir(const char *prefix) {
  std::string dir = test_files::make_temp_dir(prefix);
  if (!dir.empty() && can_switch() && chown(dir.c_str(), kUid, kGid) != 0)
    return "";
  return dir;
}

}  // namespace as_user

#endif
