/*
 * Drains the buffer that the header's inline writers fill: bytes gather below used, go to
 * descriptor 1 on a flush, and the last one is kept so endLine() works across flushes.
 */
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "failure.h"
#include "system.h"

namespace out {

// The digits of v stand at 2v and 2v + 1: 42 is at 84 and 85.
const char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char buffer[1 << 16];
std::size_t used = 0;

namespace {
char lastWritten = '\n';  // the last byte written out
}  // namespace

void flushBuffer() {
  std::size_t done = 0;
  while (done < used) {
    ssize_t wrote = ::write(1, buffer + done, used - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of 0 bytes sets no errno, so a stale one is not reported.
      int err = wrote < 0 ? errno : 0;
      char line[160];
      std::snprintf(line, sizeof line, "error: cannot write the report (%s)",
                    err != 0 ? std::strerror(err) : "write failed");
      failuresEndTheAnswer(false);  // whatever answer is measured: it ends the run
      failWith(EXIT_IO_ERROR, line);
    }
    done += static_cast<std::size_t>(wrote);
  }
  // An empty flush keeps the earlier byte.
  if (used > 0) lastWritten = buffer[used - 1];
  used = 0;
}

void finish() {
  flushBuffer();
}

void endLine() {
  if ((used > 0 ? buffer[used - 1] : lastWritten) != '\n') text("\n");
}

}  // namespace out
