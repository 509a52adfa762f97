#include "read_input.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "checker.h"

namespace {

// The input is read in chunks as they arrive, and only as far as the last
// edge: trailing text, or a writer that keeps the pipe open, is fine.
unsigned char buf[1 << 16];
size_t pos = 0;
size_t len = 0;
bool atEnd = false;
int inputFd = 0;
const char* inputName = "standard input";

// The next byte without consuming it, or EOF at the end of input.
int peekByte() {
  if (pos < len) return buf[pos];
  if (atEnd) return EOF;
  for (;;) {
    ssize_t got = ::read(inputFd, buf, sizeof buf);
    if (got > 0) {
      pos = 0;
      len = static_cast<size_t>(got);
      return buf[0];
    }
    if (got == 0) {
      atEnd = true;
      return EOF;
    }
    if (errno != EINTR) failRead(inputName, errno);
  }
}

bool isSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

// Longest number shown in a message; longer ones are cut and marked "...".
constexpr int kShownDigits = 20;

// One whitespace-skipping read of an optionally signed decimal integer.
struct Number {
  enum Kind { kValue, kEnd, kNotNumber, kLoneSign } kind = kEnd;
  bool fitsInt = false;
  long long value = 0;                // exact when fitsInt
  int found = 0;                      // the byte that is not a number (kNotNumber, kLoneSign)
  char shown[kShownDigits + 5] = {};  // sign, digits without leading zeros, "..."
};

Number scanNumber() {
  Number num;
  int c = peekByte();
  while (isSpace(c)) {
    ++pos;
    c = peekByte();
  }
  if (c == EOF) {
    num.kind = Number::kEnd;
    return num;
  }
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    num.found = c;
    ++pos;
    c = peekByte();
    if (!isDigit(c)) {
      num.kind = Number::kLoneSign;
      return num;
    }
  } else if (!isDigit(c)) {
    num.kind = Number::kNotNumber;
    num.found = c;
    return num;
  }
  // Magnitude, saturated well above the int range; digits keep being consumed.
  constexpr long long kCap = 10000000000LL;
  long long magnitude = 0;
  int shownLen = negative ? 1 : 0;
  int significant = 0;
  num.shown[0] = '-';
  while (isDigit(c)) {
    if (magnitude < kCap) magnitude = magnitude * 10 + (c - '0');
    if (significant > 0 || c != '0') {
      if (significant < kShownDigits) num.shown[shownLen++] = static_cast<char>(c);
      ++significant;
    }
    ++pos;
    c = peekByte();
  }
  if (significant == 0) {
    shownLen = 0;
    num.shown[shownLen++] = '0';
  } else if (significant > kShownDigits) {
    std::memcpy(num.shown + shownLen, "...", 3);
    shownLen += 3;
  }
  num.shown[shownLen] = '\0';
  num.kind = Number::kValue;
  num.value = negative ? -magnitude : magnitude;
  num.fitsInt = num.value >= -2147483648LL && num.value <= 2147483647LL;
  return num;
}

[[noreturn]] void failInput(const char* message) {
  std::fprintf(stderr, "invalid input: %s\n", message);
  std::fflush(stderr);
  std::exit(EXIT_INVALID_INPUT);
}

// Describes a byte that cannot start a number, for a message.
void describeByte(int c, char* out, size_t size) {
  if (c > ' ' && c < 0x7f) {
    std::snprintf(out, size, "'%c'", c);
  } else {
    std::snprintf(out, size, "byte 0x%02x", c);
  }
}

// Reads one endpoint of edge i; `which` is "first" or "second".
int readVertex(int i, const char* which) {
  Number num = scanNumber();
  char message[160];
  if (num.kind == Number::kValue) {
    if (num.fitsInt && num.value >= 1 && num.value <= n) return static_cast<int>(num.value);
    std::snprintf(message, sizeof message, "edge %d of %d: %s vertex %s is outside 1..%d", i, n - 1,
                  which, num.shown, n);
    failInput(message);
  }
  char what[40];
  if (num.kind == Number::kEnd) {
    std::snprintf(what, sizeof what, "end of input");
  } else if (num.kind == Number::kLoneSign) {
    std::snprintf(what, sizeof what, "'%c' with no digit after it", num.found);
  } else {
    describeByte(num.found, what, sizeof what);
  }
  std::snprintf(message, sizeof message, "edge %d of %d: %s vertex missing (found %s)", i, n - 1,
                which, what);
  failInput(message);
}

}  // namespace

void failRead(const char* name, int err) {
  std::fprintf(stderr, "error: cannot read %s (%s)\n", name, std::strerror(err));
  std::fflush(stderr);
  std::exit(EXIT_IO_ERROR);
}

void failOutOfMemory(const char* where) {
  std::fprintf(stderr, "error: out of memory (%s)\n", where);
  std::fflush(stderr);
  std::exit(EXIT_IO_ERROR);
}

void readTree(int fd, const char* name) {
  inputFd = fd;
  inputName = name;
  Number count = scanNumber();
  // A count that is not a number leaves n at 0: no edge is read.
  if (count.kind != Number::kValue) return;
  char message[160];
  if (!count.fitsInt) {
    std::snprintf(message, sizeof message, "vertex count %s does not fit a 32-bit signed int",
                  count.shown);
    failInput(message);
  }
  n = static_cast<int>(count.value);
  if (n <= 1) return;
  // The edge arrays grow with the edges actually read, never with the count
  // alone: a huge count with few edges fails at its first missing edge.
  int i = 1;
  try {
    X.assign(1, 0);
    Y.assign(1, 0);
    for (; i < n; ++i) {
      int a = readVertex(i, "first");
      int b = readVertex(i, "second");
      X.push_back(a);
      Y.push_back(b);
    }
  } catch (const std::bad_alloc&) {
    std::snprintf(message, sizeof message, "storing edge %d of %d", i, n - 1);
    failOutOfMemory(message);
  }
}
