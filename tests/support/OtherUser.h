#pragma once
// Runs part of a test as another user than the one running the tests: a
// child process that drops to the user "nobody" (the superuser bypasses
// every permission, so checks of what a normal user may do need one). Only
// the superuser can do this; elsewhere a test skips the part.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testsupport {

struct OtherUser {
  uid_t uid = 65534;
  gid_t gid = 65534;
};

// The user "nobody", when the tests can act as it.
inline bool otherUser(OtherUser* user) {
  if (::geteuid() != 0) return false;
  if (const struct passwd* pw = ::getpwnam("nobody")) *user = {pw->pw_uid, pw->pw_gid};
  return true;
}

// Runs `work` as that user in a child process and gives its result (0 to
// 125), or -1 when the child failed to become the user, died or overran 20 s.
// The child does only what `work` does and leaves at once, without running
// the test program's exit handlers.
inline int runAsOtherUser(const OtherUser& user, const std::function<int()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(126);
    ::_exit(work());
  }
  int status = 0;
  for (int waited = 0; waited < 2000; ++waited) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) <= 125 ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

}  // namespace testsupport
