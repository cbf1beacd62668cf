// The metafile converter: a small program beside the player that reads one
// metafile on its standard input and writes it as SVG on its standard output.
// The parsers it runs are not safe with hostile files, so the player starts it
// for each picture with limits on time, memory and files (MetafileProcess),
// and it gives itself up everything else it could reach before parsing.
//
// Exit status: 0 with the SVG written, 1 when the bytes are no metafile.
// With "--check-filter <folder> <pid>" it reports what its system-call filter
// lets through instead (for the tests).

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/io_uring.h>
#include <linux/openat2.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/toolkit/MetafileConvert.h"
#include "platform/toolkit/MetafileLimits.h"

namespace {

// Closes every descriptor but the three standard ones, in case the parent
// left one open without close-on-exec.
void closeInherited() {
#ifdef SYS_close_range
  if (syscall(SYS_close_range, 3u, ~0u, 0u) == 0) return;
#endif
  const long max = sysconf(_SC_OPEN_MAX);
  for (long fd = 3; fd < max && fd < 65536; ++fd) close(int(fd));
}

bool readAll(std::vector<unsigned char>& bytes) {
  unsigned char buffer[65536];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (bytes.size() + std::size_t(n) > toolkit::metafile::kMaxInputBytes) return false;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

bool writeAll(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// The system calls a conversion makes, found by running it over metafiles of
// every kind under strace: reading (its input, and the fonts and character
// set modules its parsers open read-only), writing its output, memory, and
// the end. Anything else is refused. The numbers are those of the
// architecture the filter checks first.
#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

constexpr unsigned kAllowed[] = {
    SYS_read, SYS_readv, SYS_pread64, SYS_lseek, SYS_close, SYS_newfstatat,
#ifdef SYS_fstat
    SYS_fstat,
#endif
#ifdef SYS_statx
    SYS_statx,
#endif
    SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_madvise, SYS_brk, SYS_futex, SYS_sysinfo, SYS_getrandom,
    SYS_clock_gettime, SYS_getpid, SYS_gettid, SYS_rt_sigreturn, SYS_rt_sigprocmask, SYS_rt_sigaction, SYS_exit,
    SYS_exit_group,
#ifdef __SANITIZE_ADDRESS__
    // The leak checker of a sanitizer build stops the process from a thread
    // of its own at the end (clone is let through for a thread only).
    SYS_ptrace, SYS_wait4, SYS_prctl, SYS_sched_yield, SYS_getdents64, SYS_sigaltstack, SYS_prlimit64,
    SYS_getppid, SYS_readlinkat,
#ifdef SYS_getdents
    SYS_getdents, SYS_readlink,
#endif
#endif
};

class FilterProgram {
 public:
  // A call whose own number it is: allowed.
  void allow(unsigned nr) {
    jump(BPF_JEQ | BPF_K, nr, 0, 1);
    ret(SECCOMP_RET_ALLOW);
  }
  // A call allowed when its argument `arg` is one of `values`, else refused.
  void allowWhenOneOf(unsigned nr, int arg, std::initializer_list<uint32_t> values, int refusal) {
    const auto n = uint8_t(values.size());
    jump(BPF_JEQ | BPF_K, nr, 0, uint8_t(n + 3));
    loadArgument(arg);
    uint8_t i = 0;
    for (uint32_t v : values) jump(BPF_JEQ | BPF_K, v, uint8_t(n - i++), 0);
    ret(refused(refusal));
    ret(SECCOMP_RET_ALLOW);
  }
  // A call allowed when its argument `arg` has none of the bits of `mask`
  // (and, if given, some of those of `needed`), else refused.
  void allowWithBits(unsigned nr, int arg, uint32_t mask, uint32_t needed, int refusal) {
    const uint8_t checks = needed ? 2 : 1;
    jump(BPF_JEQ | BPF_K, nr, 0, uint8_t(checks + 3));
    loadArgument(arg);
    jump(BPF_JSET | BPF_K, mask, checks, 0);
    if (needed) jump(BPF_JSET | BPF_K, needed, 0, 1);
    ret(SECCOMP_RET_ALLOW);
    ret(refused(refusal));
  }
  void loadNumber() { code_.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))); }
  void loadArchitecture() { code_.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch))); }
  void jump(uint16_t op, uint32_t k, uint8_t yes, uint8_t no) {
    code_.push_back(BPF_JUMP(uint16_t(BPF_JMP | op), k, yes, no));
  }
  void ret(uint32_t action) { code_.push_back(BPF_STMT(BPF_RET | BPF_K, action)); }
  static uint32_t refused(int e) { return SECCOMP_RET_ERRNO | (uint32_t(e) & SECCOMP_RET_DATA); }

  bool install() {
    sock_fprog program{static_cast<unsigned short>(code_.size()), code_.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
  }

 private:
  // The low 32 bits of an argument (both architectures are little-endian),
  // all that the calls checked here read of it.
  void loadArgument(int arg) {
    code_.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, uint32_t(offsetof(seccomp_data, args) + 8 * arg)));
  }
  std::vector<sock_filter> code_;
};

// False when the filter could not be installed: then nothing is converted.
bool allowOnlyWhatAConversionNeeds() {
  if (kArch == 0) return true;
  FilterProgram f;
  // The architecture the numbers belong to; any other is refused outright.
  f.loadArchitecture();
  f.jump(BPF_JEQ | BPF_K, kArch, 1, 0);
  f.ret(SECCOMP_RET_KILL_PROCESS);
  f.loadNumber();
#if defined(__x86_64__)
  f.jump(BPF_JGE | BPF_K, 0x40000000u, 0, 1);  // the x32 numbers
  f.ret(SECCOMP_RET_KILL_PROCESS);
#endif
  for (unsigned nr : kAllowed) f.allow(nr);
  // Writing only to its output (and its standard error, the null device).
  f.allowWhenOneOf(SYS_write, 0, {STDOUT_FILENO, STDERR_FILENO}, EPERM);
  f.allowWhenOneOf(SYS_writev, 0, {STDOUT_FILENO, STDERR_FILENO}, EPERM);
  // Opening only for reading: no writing, creating, truncating or appending.
  constexpr uint32_t kWriting = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND | (O_TMPFILE & ~O_DIRECTORY);
  f.allowWithBits(SYS_openat, 2, kWriting, 0, EACCES);
  f.allowWhenOneOf(SYS_fcntl, 1, {F_GETFD, F_SETFD, F_GETFL}, EPERM);
  // A signal to itself only (abort raises one).
  f.allowWhenOneOf(SYS_tgkill, 0, {uint32_t(getpid())}, EPERM);
#ifdef __SANITIZE_ADDRESS__
  f.allowWithBits(SYS_clone, 0, CLONE_VFORK, CLONE_VM, EPERM);
#ifdef SYS_open
  f.allowWithBits(SYS_open, 1, kWriting, 0, EACCES);  // how the sanitizers open files here
#endif
#endif
  f.ret(FilterProgram::refused(EPERM));
  return f.install();
}

// The check the tests make of the filter: with it installed, every call a
// hostile file could use to reach beyond the conversion, tried on a file and
// a folder of the caller's and on another process (with signal 0), one line
// each: its name and the error it got (0: it went through).
int checkFilter(const char* folder, pid_t other) {
  const std::string path = std::string(folder) + "/file";
  const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
  const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0 || dir < 0 || !allowOnlyWhatAConversionNeeds()) return 2;
  std::string report;
  auto note = [&](const char* name, long result) {
    report += std::string(name) + " " + std::to_string(result < 0 ? errno : 0) + "\n";
  };
  open_how how{};
  how.flags = O_WRONLY | O_TRUNC;
  note("openat2", syscall(SYS_openat2, dir, "file", &how, sizeof how));
  note("openat-write", openat(dir, "file", O_WRONLY | O_TRUNC));
  note("openat-create", openat(dir, "new", O_RDONLY | O_CREAT, 0600));
  note("fchmod", fchmod(file, 0));
  note("fchown", fchown(file, getuid(), getgid()));
  note("mknodat", mknodat(dir, "node", S_IFIFO | 0600, 0));
  note("fsetxattr", fsetxattr(file, "user.zarvel", "x", 1, 0));
  note("ftruncate", ftruncate(file, 0));
  note("write-other", write(file, "x", 1));
  note("unlinkat", unlinkat(dir, "file", 0));
  note("tgkill", syscall(SYS_tgkill, other, other, 0));
  note("kill", kill(other, 0));
  io_uring_params params{};
  note("io_uring_setup", syscall(SYS_io_uring_setup, 1, &params));
  const pid_t child = fork();
  if (child == 0) _exit(0);
  if (child > 0) waitpid(child, nullptr, 0);
  note("fork", child);
  note("socket", syscall(SYS_socket, AF_UNIX, SOCK_STREAM, 0));
  char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
  note("execve", execve(argv[0], argv, nullptr));
  // And what a conversion does.
  note("openat-read", openat(dir, "file", O_RDONLY));
  return writeAll(report) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  closeInherited();
  if (argc == 4 && std::strcmp(argv[1], "--check-filter") == 0)
    return checkFilter(argv[2], pid_t(std::atoi(argv[3])));
  std::vector<unsigned char> bytes;
  if (!readAll(bytes)) return 1;
  if (!allowOnlyWhatAConversionNeeds()) return 1;
  const std::string svg = toolkit::metafile::toSvg(bytes.data(), bytes.size());
  if (svg.empty() || svg.size() > toolkit::metafile::kMaxSvgBytes) return 1;
  return writeAll(svg) ? 0 : 1;
}
