#pragma once
// Shared by the benchmarks: timing a peer program, and the median of runs.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace bench {

// Runs a program (found on PATH) with its output sent to /dev/null and
// returns the milliseconds it took, or -1 when it could not run or failed.
inline double timeProgram(std::vector<const char*> args) {
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  QElapsedTimer t;
  t.start();
  pid_t pid = 0;
  int status = 0;
  const bool started =
      posix_spawnp(&pid, args[0], &actions, nullptr, const_cast<char* const*>(args.data()), environ) == 0;
  if (started) waitpid(pid, &status, 0);
  const double ms = t.nsecsElapsed() / 1e6;
  posix_spawn_file_actions_destroy(&actions);
  return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace bench
