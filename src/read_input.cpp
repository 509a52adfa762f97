#include "read_input.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The fast path. Where the buffer holds a plain number (1 to 8 digits, no
// sign, followed by another byte in the buffer), it is read 8 bytes at a
// time; anything else (a sign, a longer number, a number cut by the end of
// the buffer, the end of the input) is left where it stands for the
// byte-at-a-time reader below, which then reads exactly what it always
// reads and writes every message.
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && \
    !defined(CHECKER_BYTEWISE)
constexpr bool kFastPath = true;
#else
constexpr bool kFastPath = false;
#endif

// Bytes the fast path needs in the buffer after a number's first digit: the
// 8 it loads and the one after them.
constexpr size_t kFastSlack = 9;

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// The number of digits that open the 8 bytes at p, 0 to 8.
inline int leadingDigits(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  // A byte's top bit is set when it is below '0' or above '9'. The lowest
  // such byte is exact: the digits below it neither carry nor borrow.
  std::uint64_t outside = ((w + 0x46 * kOnes) | (w - 0x30 * kOnes)) & (0x80 * kOnes);
  return outside == 0 ? 8 : __builtin_ctzll(outside) >> 3;
}

// The value of the k digits (1 to 8) at p.
inline std::uint32_t digitsValue(const unsigned char* p, int k) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  w &= 0x0f * kOnes;
  w <<= 8 * (8 - k);  // the digits to the top, zeros before them
  w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ffULL;
  w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffffULL;
  return static_cast<std::uint32_t>(w * 10000 + (w >> 32));
}

// Skips the whitespace at pos that the buffer holds. Then, where a plain
// number stands there, returns its digit count and its value; 0 otherwise.
// pos stays at the number's first byte either way.
inline int fastNumber(std::uint32_t& value) {
  if (!kFastPath) return 0;
  const unsigned char* p = buf + pos;
  const unsigned char* end = buf + len;
  while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
    ++p;
  pos = static_cast<size_t>(p - buf);
  if (static_cast<size_t>(end - p) < kFastSlack) return 0;
  int k = leadingDigits(p);
  if (k == 0 || (k == 8 && isDigit(p[8]))) return 0;
  value = digitsValue(p, k);
  return k;
}

// Where SSE2 is there, the plain numbers are found 64 bytes at a time: a
// mask of the digits and one of the bytes that are neither digits nor ' ',
// '\n' or '\r' give where each number starts and ends, so that finding the
// next number does not wait for the one before. They are queued with where
// each ends; reading one moves pos past it. The queue is dropped wherever
// the exact reader takes over, and never outlives a read of the buffer.
#if defined(__SSE2__) && !defined(CHECKER_BYTEWISE)
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

struct Plain {
  std::uint32_t value;
  std::uint32_t end;  // the offset in buf just past the last digit
};
Plain plainQueue[128];
unsigned queueAt = 0;
unsigned queueCount = 0;

inline void dropQueue() {
  queueAt = queueCount = 0;
}

#if defined(__SSE2__) && !defined(CHECKER_BYTEWISE)
// The 64 bytes at p: bit i of digits is set where byte i is a digit, of odd
// where it is neither a digit nor ' ', '\n' or '\r'.
inline void classify(const unsigned char* p, std::uint64_t& digits, std::uint64_t& odd) {
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i feed = _mm_set1_epi8('\n');
  const __m128i ret = _mm_set1_epi8('\r');
  digits = odd = 0;
  for (int j = 0; j < 4; ++j) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * j));
    __m128i d = _mm_sub_epi8(v, zero);
    __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, nine), d);
    __m128i isSpace = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, feed)),
                                   _mm_cmpeq_epi8(v, ret));
    auto bits = [](__m128i m) { return static_cast<std::uint64_t>(_mm_movemask_epi8(m) & 0xffff); };
    digits |= bits(isDigit) << (16 * j);
    odd |= (bits(_mm_or_si128(isDigit, isSpace)) ^ 0xffff) << (16 * j);
  }
}
#else
inline void classify(const unsigned char*, std::uint64_t& digits, std::uint64_t& odd) {
  digits = 0;
  odd = 1;
}
#endif

// Queues the plain numbers from pos on, up to the first byte that is not
// plain, a number of more than 8 digits, or the last 72 bytes of the buffer.
void findPlain() {
  dropQueue();
  size_t at = pos;
  while (queueCount <= 96 && len - at >= 64 + 8) {
    const unsigned char* p = buf + at;
    std::uint64_t digits;
    std::uint64_t odd;
    classify(p, digits, odd);
    if (odd != 0) digits &= (odd & (0 - odd)) - 1;  // only what comes before it
    std::uint64_t starts = digits & ~(digits << 1);
    std::uint64_t ends = digits & ~(digits >> 1);
    size_t next = at + 64;
    if (odd == 0 && (digits >> 63) != 0) {
      // The last number may go on past the window: the next one starts there.
      int last = 63 - __builtin_clzll(starts);
      starts &= ~(std::uint64_t{1} << last);
      ends &= ~(std::uint64_t{1} << 63);
      next = at + static_cast<size_t>(last);
    }
    while (starts != 0) {
      int first = __builtin_ctzll(starts);
      int k = __builtin_ctzll(ends) - first + 1;
      if (k > 8) return;
      plainQueue[queueCount++] = {digitsValue(p + first, k),
                                  static_cast<std::uint32_t>(at + static_cast<size_t>(first + k))};
      starts &= starts - 1;
      ends &= ends - 1;
    }
    if (odd != 0 || next == at) return;
    at = next;
  }
}

// Reads a plain number in 1..limit through the fast path. False, with pos
// where the exact reader is to go on, when it cannot.
inline bool takePlain(std::uint32_t limit, std::uint32_t& value) {
  if (kWindows) {
    if (queueAt == queueCount) {
      findPlain();
      if (queueCount == 0) return false;
    }
    const Plain& next = plainQueue[queueAt];
    if (next.value - 1 >= limit) {
      dropQueue();
      return false;
    }
    ++queueAt;
    pos = next.end;
    value = next.value;
    return true;
  }
  int k = fastNumber(value);
  if (k == 0 || value - 1 >= limit) return false;
  pos += static_cast<size_t>(k);
  return true;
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

// Reads one endpoint of edge i of a tree of count vertices byte by byte;
// `which` is "first" or "second".
[[gnu::noinline]] int exactVertex(int i, int count, const char* which) {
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

// The same, through the fast path where it can.
inline int readVertex(int i, int count, const char* which) {
  std::uint32_t value;
  if (takePlain(static_cast<std::uint32_t>(count), value)) return static_cast<int>(value);
  return exactVertex(i, count, which);
}

// The bytes of a regular file still to read after the buffer's; 0 for a
// pipe or a terminal, whose length is not known.
long long bytesLeft() {
  struct stat st;
  if (::fstat(inputFd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  off_t at = ::lseek(inputFd, 0, SEEK_CUR);
  if (at < 0 || at > st.st_size) return 0;
  return static_cast<long long>(st.st_size - at);
}

}  // namespace

long long roomForLines() {
  // An edge takes at least 4 bytes: "1 2" and a separator.
  return (bytesLeft() + static_cast<long long>(len - pos)) / 4;
}

void readFrom(int fd, const char* name, Malformed handler) {
  inputFd = fd;
  inputName = name;
  onMalformed = handler;
  pos = len = 0;
  dropQueue();
  atEnd = false;
}

// A one-file input validator has no tree store: it reads a test by the
// strict rules below.
#ifndef CHECKER_VALIDATE_ONLY
void readTree(int fd, const char* name) {
  readFrom(fd, name);
  n = readCount(false);
  readEdges(n, X, Y, true);
}
#endif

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
  dropQueue();
  // The edge arrays grow with the edges actually read, never with the count
  // alone: a huge count with few edges fails at its first missing edge.
  int i = 1;
  try {
    if (store) {
      xs.assign(1, 0);
      ys.assign(1, 0);
      // Room for what the file can still hold is never more than the
      // input's size.
      long long fits = roomForLines();
      std::size_t room = static_cast<std::size_t>(std::min<long long>(count - 1, fits)) + 1;
      xs.reserve(room);
      ys.reserve(room);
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
  dropQueue();
  int i = 1;
  try {
    numbers.assign(1, 0);
    for (; i <= edges; ++i) {
      std::uint32_t value;
      if (takePlain(static_cast<std::uint32_t>(edges), value)) {
        numbers.push_back(static_cast<int>(value));
        continue;
      }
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

void showFileName(const char* file, char* shownName, unsigned size, bool dashIsStdin) {
  if (file == nullptr || (dashIsStdin && std::strcmp(file, "-") == 0)) {
    std::snprintf(shownName, size, "standard input");
  } else {
    showSafely(file, shownName, size);
  }
}

int openNamed(const char* file, char* shownName, unsigned size, bool dashIsStdin) {
  showFileName(file, shownName, size, dashIsStdin);
  if (file == nullptr || (dashIsStdin && std::strcmp(file, "-") == 0)) return 0;
  int fd = ::open(file, O_RDONLY | sys::kOpenFlags);
  if (fd < 0) failRead(shownName, errno);
  return fd;
}

// The tests' strict format, for --validate-input only: a one-file judging
// build leaves it out.
#ifndef CHECKER_JUDGE_ONLY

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

namespace {

// An edge line as the fast path reads it: two plain numbers of 1 to 8
// digits without a leading zero, one space, a line feed, all in the buffer.
// Anything else is left to the byte-at-a-time rules.
inline bool fastTestEdge(std::uint32_t& u, std::uint32_t& v) {
  constexpr size_t kLongestLine = 8 + 1 + 8 + 1;
  if (!kFastPath || len - pos < kLongestLine + 8) return false;
  const unsigned char* p = buf + pos;
  int a = leadingDigits(p);
  if (a == 0 || p[a] != ' ' || (a > 1 && p[0] == '0')) return false;
  const unsigned char* q = p + a + 1;
  int b = leadingDigits(q);
  if (b == 0 || q[b] != '\n' || (b > 1 && q[0] == '0')) return false;
  u = digitsValue(p, a);
  v = digitsValue(q, b);
  pos += static_cast<size_t>(a + b + 2);
  return true;
}

}  // namespace

int readPlainTestEdges(std::uint32_t* us, std::uint32_t* vs, int most) {
  int got = 0;
  while (got < most && fastTestEdge(us[got], vs[got]))
    ++got;
  return got;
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

#endif
