// Starts a program under the current X display and reports, on one line:
//   map_ms  time from exec to the first top-level window being mapped
//   rss_kb  resident memory a given time after that
//   tree_rss_kb  the same for the program and all its descendants
//   cpu_s   CPU seconds (user + system, the program and its reaped children)
//           spent between two given times after the window appeared
// A program that ends without a window, or shows none within 60 s, is
// reported on standard error, with "exited=1" on the line and status 3.
// Usage: bench_launch <rss-after-s> <cpu-from-s> <cpu-to-s> -- program [args...]
#include <X11/Xlib.h>
#include <algorithm>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = s.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream in(s.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0, cutime = 0, cstime = 0;
  for (int i = 3; i <= 17; ++i) {
    in >> field;
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
    if (i == 16) cutime = std::stoull(field);
    if (i == 17) cstime = std::stoull(field);
  }
  return double(utime + stime + cutime + cstime) / double(sysconf(_SC_CLK_TCK));
}

long rssKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

long parentOf(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = s.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream in(s.substr(close + 2));
  std::string state;
  long ppid = -1;
  in >> state >> ppid;
  return ppid;
}

// Resident memory of a process and of every process below it.
long treeRssKb(pid_t root) {
  std::vector<std::pair<long, long>> links;  // pid, parent
  if (DIR* d = opendir("/proc")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] >= '0' && e->d_name[0] <= '9') links.push_back({std::atol(e->d_name), parentOf(std::atoi(e->d_name))});
    closedir(d);
  }
  std::vector<long> tree{root};
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (const auto& [pid, parent] : links)
      if (parent == tree[i]) tree.push_back(pid);
  long kb = 0;
  for (long pid : tree) kb += rssKb(pid_t(pid));
  return kb;
}

void sleepUntil(Clock::time_point t) { std::this_thread::sleep_until(t); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6 || std::strcmp(argv[4], "--") != 0) {
    std::fprintf(stderr, "usage: %s <rss-after-s> <cpu-from-s> <cpu-to-s> -- program [args...]\n", argv[0]);
    return 2;
  }
  const double rssAfter = std::atof(argv[1]), cpuFrom = std::atof(argv[2]), cpuTo = std::atof(argv[3]);
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "no display\n");
    return 2;
  }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, False);

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  // Waits for the window while watching the child: a program that refuses
  // to run (VLC as root, say) ends without ever mapping one.
  double mapMs = -1;
  int status = 0;
  const auto giveUp = start + std::chrono::seconds(60);
  while (mapMs < 0) {
    while (mapMs < 0 && XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == MapNotify && !ev.xmap.override_redirect)
        mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    if (mapMs >= 0) break;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "%s exited without a window (%s %d)\n", argv[5],
                   WIFEXITED(status) ? "status" : "signal", WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
      std::printf("map_ms=-1 exited=1\n");
      return 3;
    }
    if (Clock::now() > giveUp) {
      std::fprintf(stderr, "%s showed no window within 60 s\n", argv[5]);
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      std::printf("map_ms=-1 exited=1\n");
      return 3;
    }
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    poll(&fd, 1, 50);
  }
  const auto mapped = Clock::now();
  auto at = [&](double s) { return mapped + std::chrono::milliseconds(long(s * 1000)); };
  long rss = 0, treeRss = 0;
  double cpuA = 0, cpuB = 0;
  // Take the three readings in time order.
  struct Reading {
    double when;
    int kind;
  } readings[] = {{rssAfter, 0}, {cpuFrom, 1}, {cpuTo, 2}};
  std::sort(std::begin(readings), std::end(readings), [](auto& a, auto& b) { return a.when < b.when; });
  for (const auto& r : readings) {
    sleepUntil(at(r.when));
    if (r.kind == 0) rss = rssKb(pid), treeRss = treeRssKb(pid);
    if (r.kind == 1) cpuA = cpuSeconds(pid);
    if (r.kind == 2) cpuB = cpuSeconds(pid);
  }
  kill(pid, SIGTERM);
  for (int i = 0; i < 50 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(100000);
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  std::printf("map_ms=%.1f rss_kb=%ld tree_rss_kb=%ld cpu_s=%.3f\n", mapMs, rss, treeRss, cpuB - cpuA);
  XCloseDisplay(dpy);
  return 0;
}
