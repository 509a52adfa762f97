// Runs a program under QDUOJ's whitelist of system calls, as QDUOJ runs a
// special judge: any other call, an open for writing, or an execve of
// another program kills it (SIGSYS).
//
//   whitelist_run PROGRAM [ARG]...
#include <fcntl.h>
#include <seccomp.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: whitelist_run PROGRAM [ARG]...\n", stderr);
    return 125;
  }
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (filter == nullptr) return 125;
  const int allowed[] = {SCMP_SYS(access),          SCMP_SYS(arch_prctl),      SCMP_SYS(brk),
                         SCMP_SYS(clock_gettime),   SCMP_SYS(close),           SCMP_SYS(exit_group),
                         SCMP_SYS(faccessat),       SCMP_SYS(fstat),           SCMP_SYS(futex),
                         SCMP_SYS(getrandom),       SCMP_SYS(lseek),           SCMP_SYS(mmap),
                         SCMP_SYS(mprotect),        SCMP_SYS(munmap),          SCMP_SYS(newfstatat),
                         SCMP_SYS(pread64),         SCMP_SYS(prlimit64),       SCMP_SYS(read),
                         SCMP_SYS(readlink),        SCMP_SYS(readv),           SCMP_SYS(rseq),
                         SCMP_SYS(set_robust_list), SCMP_SYS(set_tid_address), SCMP_SYS(write),
                         SCMP_SYS(writev)};
  bool ok = true;
  for (int call : allowed)
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0;
  // The program itself, and nothing else, may be started.
  const scmp_arg_cmp itself = {0, SCMP_CMP_EQ, reinterpret_cast<std::uintptr_t>(argv[1]), 0};
  ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(execve), 1, itself) == 0;
  // Files opened for reading only: no access mode bit but O_RDONLY's 0.
  const scmp_datum_t writing = O_WRONLY | O_RDWR;
  const scmp_arg_cmp openFlags = {1, SCMP_CMP_MASKED_EQ, writing, 0};
  const scmp_arg_cmp openatFlags = {2, SCMP_CMP_MASKED_EQ, writing, 0};
  ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(open), 1, openFlags) == 0;
  ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(openat), 1, openatFlags) == 0;
  if (!ok || seccomp_load(filter) != 0) {
    std::fputs("whitelist_run: cannot load the filter\n", stderr);
    return 125;
  }
  execv(argv[1], argv + 1);
  return 126;
}
