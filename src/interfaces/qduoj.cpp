// QDUOJ's special judge (and LibreOJ's qduoj interface): INPUT OUTPUT, no
// judge's answer. Exit 0 accepted, 1 wrong, the verdict line on standard
// error; a judge fault exits 255 with its line. It runs under a whitelist
// of system calls: it opens no file for writing, sets no signal handler,
// starts no thread, and takes its memory from malloc alone.
#include <cstdlib>

#include "big_vector.h"
#include "interfaces/frame.h"

namespace qduoj {

constexpr int kSystemError = 255;

void begin(const Options&, bool) {
  frameFailures({"", kSystemError, false, nullptr});
  // QDUOJ's whitelist of system calls has neither mremap nor madvise.
  bigmem::mallocOnly = true;
}

[[noreturn]] void deliver(const Options&, const Verdict& v) {
  writeErr(verdictLine(v) << "\n");
  std::exit(v.outcome == Verdict::kAccepted ? 0 : 1);
}

}  // namespace qduoj

extern const InterfaceSpec kQduojInterface = {
    "qduoj", "IT", "the two operands INPUT OUTPUT", 0, qduoj::begin, qduoj::deliver};
