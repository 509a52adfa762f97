#include "read_input.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "checker.h"
#include "options.h"
#include "system.h"

namespace {

// The input is read in chunks as they arrive, and only as far as asked.
unsigned char buf[1 << 16];
size_t pos = 0;
size_t len = 0;
bool atEnd = false;
int inputFd = 0;
const char* inputName = "standard input";
Malformed onMalformed = failInput;

[[noreturn]] void malformed(const char* message) {
  onMalformed(message);
  std::exit(EXIT_INVALID_INPUT);  // handlers end the process themselves
}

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

// Describes a byte that cannot start a number, for a message.
void describeByte(int c, char* out, size_t size) {
  if (c > ' ' && c < 0x7f) {
    std::snprintf(out, size, "'%c'", c);
  } else {
    std::snprintf(out, size, "byte 0x%02x", c);
  }
}

// What stands where a number was expected, for a message.
void describeMissing(const Number& num, char* out, size_t size) {
  if (num.kind == Number::kEnd) {
    std::snprintf(out, size, "end of input");
  } else if (num.kind == Number::kLoneSign) {
    std::snprintf(out, size, "'%c' with no digit after it", num.found);
  } else {
    describeByte(num.found, out, size);
  }
}

// Reads one endpoint of edge i of a tree of count vertices; `which` is
// "first" or "second".
int readVertex(int i, int count, const char* which) {
  Number num = scanNumber();
  char message[160];
  if (num.kind == Number::kValue) {
    if (num.fitsInt && num.value >= 1 && num.value <= count) return static_cast<int>(num.value);
    std::snprintf(message, sizeof message, "edge %d of %d: %s vertex %s is outside 1..%d", i,
                  count - 1, which, num.shown, count);
    malformed(message);
  }
  char what[40];
  describeMissing(num, what, sizeof what);
  std::snprintf(message, sizeof message, "edge %d of %d: %s vertex missing (found %s)", i,
                count - 1, which, what);
  malformed(message);
}

}  // namespace

void readFrom(int fd, const char* name, Malformed handler) {
  inputFd = fd;
  inputName = name;
  onMalformed = handler;
  pos = len = 0;
  atEnd = false;
}

void readTree(int fd, const char* name) {
  readFrom(fd, name);
  n = readCount(false);
  readEdges(n, X, Y, true);
}

int readCount(bool required) {
  Number count = scanNumber();
  char message[160];
  if (count.kind != Number::kValue) {
    // A count that is not a number leaves n at 0: no edge is read.
    if (!required) return 0;
    char what[40];
    describeMissing(count, what, sizeof what);
    std::snprintf(message, sizeof message, "vertex count missing (found %s)", what);
    malformed(message);
  }
  if (!count.fitsInt) {
    std::snprintf(message, sizeof message, "vertex count %s does not fit a 32-bit signed int",
                  count.shown);
    malformed(message);
  }
  return static_cast<int>(count.value);
}

void readEdges(int count, BigVector<int>& xs, BigVector<int>& ys, bool store) {
  if (count <= 1) return;
  // The edge arrays grow with the edges actually read, never with the count
  // alone: a huge count with few edges fails at its first missing edge.
  int i = 1;
  try {
    if (store) {
      xs.assign(1, 0);
      ys.assign(1, 0);
    }
    for (; i < count; ++i) {
      int a = readVertex(i, count, "first");
      int b = readVertex(i, count, "second");
      if (store) {
        xs.push_back(a);
        ys.push_back(b);
      }
    }
  } catch (const std::bad_alloc&) {
    char message[160];
    std::snprintf(message, sizeof message, "storing edge %d of %d", i, count - 1);
    failOutOfMemory(message);
  }
}

void readEdgeNumbers(int edges, BigVector<int>& numbers, int& firstOutside,
                     char (&outsideShown)[32]) {
  firstOutside = 0;
  outsideShown[0] = '\0';
  int i = 1;
  try {
    numbers.assign(1, 0);
    for (; i <= edges; ++i) {
      Number num = scanNumber();
      if (num.kind != Number::kValue) {
        char what[40];
        char message[160];
        describeMissing(num, what, sizeof what);
        std::snprintf(message, sizeof message, "edge number %d of %d: missing (found %s)", i, edges,
                      what);
        malformed(message);
      }
      bool inside = num.fitsInt && num.value >= 1 && num.value <= edges;
      if (!inside && firstOutside == 0) {
        firstOutside = i;
        std::snprintf(outsideShown, sizeof outsideShown, "%s", num.shown);
      }
      numbers.push_back(inside ? static_cast<int>(num.value) : 0);
    }
  } catch (const std::bad_alloc&) {
    char message[160];
    std::snprintf(message, sizeof message, "storing edge number %d of %d", i, edges);
    failOutOfMemory(message);
  }
}

void expectEnd() {
  int c = peekByte();
  while (isSpace(c)) {
    ++pos;
    c = peekByte();
  }
  if (c == EOF) return;
  char what[40];
  char message[160];
  describeByte(c, what, sizeof what);
  std::snprintf(message, sizeof message, "text after the last edge (found %s)", what);
  malformed(message);
}

int openNamed(const char* file, char* shownName, unsigned size, bool dashIsStdin) {
  if (file == nullptr || (dashIsStdin && std::strcmp(file, "-") == 0)) {
    std::snprintf(shownName, size, "standard input");
    return 0;
  }
  showSafely(file, shownName, size);
  int fd = ::open(file, O_RDONLY | sys::kOpenFlags);
  if (fd < 0) failRead(shownName, errno);
  return fd;
}

namespace {

// What stands at a place where the rules want something else, for a
// message: `belongs` says what the rules want there.
[[noreturn]] void misplaced(long long line, const char* belongs, bool lineStart = false) {
  int c = peekByte();
  char what[96];
  if (c == '\r') {
    ++pos;
    std::snprintf(
        what, sizeof what, "%s",
        peekByte() == '\n' ? "a carriage return before the line feed" : "a carriage return");
  } else if (c == '\t') {
    std::snprintf(what, sizeof what, "a tab where %s belongs", belongs);
  } else if (c == '+' || c == '-') {
    std::snprintf(what, sizeof what, "a sign where %s belongs", belongs);
  } else if (c == EOF) {
    std::snprintf(what, sizeof what, "the input ends where %s belongs", belongs);
  } else if (c == '\n' && lineStart) {
    std::snprintf(what, sizeof what, "a blank line");
  } else if (c == '\n') {
    std::snprintf(what, sizeof what, "a line feed where %s belongs", belongs);
  } else if (c == ' ') {
    std::snprintf(what, sizeof what, "a space where %s belongs", belongs);
  } else {
    char found[16];
    describeByte(c, found, sizeof found);
    std::snprintf(what, sizeof what, "%s where %s belongs", found, belongs);
  }
  failTest(line, what);
}

// A plain number: digits, no sign, no leading zero.
TestNumber strictNumber(long long line, const char* belongs, bool lineStart) {
  TestNumber num{0, {}};
  int c = peekByte();
  if (!isDigit(c)) misplaced(line, belongs, lineStart);
  if (c == '0') {
    ++pos;
    if (isDigit(peekByte())) failTest(line, "a number with a leading zero");
    num.shown[0] = '0';
    return num;
  }
  constexpr long long kCap = 10000000000LL;
  int digits = 0;
  do {
    if (num.value < kCap) num.value = num.value * 10 + (c - '0');
    if (digits < kShownDigits) num.shown[digits] = static_cast<char>(c);
    ++digits;
    ++pos;
    c = peekByte();
  } while (isDigit(c));
  if (digits > kShownDigits) std::memcpy(num.shown + kShownDigits, "...", 4);
  return num;
}

// The byte that must come next.
void strictByte(long long line, int wanted, const char* belongs) {
  if (peekByte() != wanted) misplaced(line, belongs);
  ++pos;
}

}  // namespace

void failTest(long long line, const char* what) {
  char message[200];
  std::snprintf(message, sizeof message, "invalid test: line %lld: %s", line, what);
  failWith(EXIT_REJECTED, message);
}

TestNumber readTestCount() {
  TestNumber count = strictNumber(1, "the vertex count", true);
  strictByte(1, '\n', "the line feed after the vertex count");
  return count;
}

void readTestEdge(long long line, TestNumber& u, TestNumber& v) {
  u = strictNumber(line, "an edge's first vertex", true);
  strictByte(line, ' ', "one space between the vertices");
  v = strictNumber(line, "an edge's second vertex", false);
  strictByte(line, '\n', "the line feed after the edge");
}

bool atTestEnd() {
  return peekByte() == EOF;
}

void expectTestEnd(long long line) {
  if (peekByte() != EOF) failTest(line, "text after the last edge");
}
