// The metafile converter: a small program beside the player that reads one
// metafile on its standard input and writes it as SVG on its standard output.
// The parsers it runs are not safe with hostile files, so the player starts it
// for each picture with limits on time, memory and files (MetafileProcess),
// and it gives itself up everything else it could reach before parsing.
//
// Exit status: 0 with the SVG written, 1 when the bytes are no metafile.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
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

// A system-call filter that refuses what a converter never needs: the
// network, starting programs, signalling other processes, and changing files.
// Reading files stays allowed, as libwmf opens its fonts while it draws text.
#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

void denySystemCalls() {
  if (kArch == 0) return;
  const unsigned refused[] = {
      SYS_socket, SYS_socketpair, SYS_connect, SYS_bind, SYS_listen, SYS_accept, SYS_accept4,
      SYS_execve, SYS_execveat, SYS_kill, SYS_process_vm_writev, SYS_unlinkat, SYS_renameat,
#ifndef __SANITIZE_ADDRESS__
      SYS_ptrace,  // the leak checker of a sanitizer build stops the process with it
#endif
      SYS_mkdirat, SYS_linkat, SYS_symlinkat, SYS_fchmodat, SYS_fchownat, SYS_truncate, SYS_ftruncate,
#ifdef SYS_renameat2
      SYS_renameat2,
#endif
#ifdef SYS_open
      SYS_creat, SYS_unlink, SYS_rename, SYS_mkdir, SYS_rmdir, SYS_link, SYS_symlink, SYS_chmod, SYS_chown,
#endif
  };
  constexpr unsigned kWriteFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;
  const auto errno_ = [](int e) { return SECCOMP_RET_ERRNO | (unsigned(e) & SECCOMP_RET_DATA); };

  std::vector<sock_filter> f;
  auto add = [&](sock_filter s) { f.push_back(s); };
  // The architecture the numbers belong to; any other is refused outright.
  add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0));
  add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
  add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
#if defined(__x86_64__)
  add(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1));  // the x32 numbers
  add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
#endif
  for (unsigned nr : refused) {
    add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
    add(BPF_STMT(BPF_RET | BPF_K, errno_(EPERM)));
  }
  // Opening for writing or creating: the flags are the second argument of
  // openat (the first of open).
  auto refuseWritingOpen = [&](unsigned nr, int flagsArg) {
    add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 3));
    add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, uint32_t(offsetof(seccomp_data, args) + 8 * flagsArg)));
    add(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kWriteFlags, 0, 1));
    add(BPF_STMT(BPF_RET | BPF_K, errno_(EACCES)));
    add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  };
  refuseWritingOpen(SYS_openat, 2);
#ifdef SYS_open
  refuseWritingOpen(SYS_open, 1);
#endif
  add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));

  sock_fprog program{static_cast<unsigned short>(f.size()), f.data()};
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

}  // namespace

int main() {
  closeInherited();
  std::vector<unsigned char> bytes;
  if (!readAll(bytes)) return 1;
  denySystemCalls();
  const std::string svg = toolkit::metafile::toSvg(bytes.data(), bytes.size());
  if (svg.empty() || svg.size() > toolkit::metafile::kMaxSvgBytes) return 1;
  return writeAll(svg) ? 0 : 1;
}
