// Standard output, buffered: the report, and the longer outputs (chains of
// cuts, orders, graphs) written in one pass. A write that fails ends the
// process with "error: cannot write the report (<reason>)" and EXIT_IO_ERROR.
#pragma once

#include <cstddef>
#include <cstring>

namespace out {

void flushBuffer();

extern char buffer[1 << 16];
extern std::size_t used;

inline void text(const char* s, std::size_t length) {
  if (used + length > sizeof buffer) {
    flushBuffer();
    if (length > sizeof buffer) {
      while (length > 0) {  // larger than the buffer: in buffer-sized pieces
        std::size_t piece = length < sizeof buffer ? length : sizeof buffer;
        text(s, piece);
        s += piece;
        length -= piece;
      }
      return;
    }
  }
  std::memcpy(buffer + used, s, length);
  used += length;
}

template <std::size_t N>
inline void text(const char (&s)[N]) {
  text(s, N - 1);
}

// "00" to "99", for writing numbers two digits at a time.
extern const char kDigitPairs[201];

// Writes value in decimal at p; returns the end.
inline char* decimal(char* p, unsigned long long value) {
  int digits = value < 10          ? 1
               : value < 100       ? 2
               : value < 1000      ? 3
               : value < 10000     ? 4
               : value < 100000    ? 5
               : value < 1000000   ? 6
               : value < 10000000  ? 7
               : value < 100000000 ? 8
                                   : 9;
  for (unsigned long long bound = 1000000000; digits < 20 && value >= bound; bound *= 10)
    ++digits;
  char* end = p + digits;
  p = end;
  while (value >= 100) {
    unsigned pair = static_cast<unsigned>(value % 100) * 2;
    value /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (value >= 10) {
    unsigned pair = static_cast<unsigned>(value) * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else {
    *--p = static_cast<char>('0' + value);
  }
  return end;
}

inline char* decimal(char* p, long long value) {
  if (value >= 0) return decimal(p, static_cast<unsigned long long>(value));
  *p++ = '-';
  return decimal(p, 0ULL - static_cast<unsigned long long>(value));
}

inline char* decimal(char* p, int value) {
  return decimal(p, static_cast<long long>(value));
}

// Copies a string literal at p; returns the end.
template <std::size_t N>
inline char* literal(char* p, const char (&s)[N]) {
  std::memcpy(p, s, N - 1);
  return p + N - 1;
}

// Room for `bytes` more at the returned place, to be filled and handed back
// with commit(); bytes at most the buffer's size.
inline char* reserve(std::size_t bytes) {
  if (used + bytes > sizeof buffer) flushBuffer();
  return buffer + used;
}

inline void commit(char* end) {
  used = static_cast<std::size_t>(end - buffer);
}

inline void number(long long value) {
  commit(decimal(reserve(24), value));
}

// Writes out what is buffered; returns normally only when all of it went.
void finish();

// A line feed, unless what was written last ends with one (or nothing was
// written yet).
void endLine();

}  // namespace out
