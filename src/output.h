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

inline void number(long long value) {
  if (used + 24 > sizeof buffer) flushBuffer();
  unsigned long long magnitude = static_cast<unsigned long long>(value);
  if (value < 0) {
    buffer[used++] = '-';
    magnitude = 0ULL - magnitude;
  }
  int digits = 1;
  for (unsigned long long rest = magnitude; rest >= 10; rest /= 10)
    ++digits;
  char* p = buffer + used + digits;
  used += static_cast<std::size_t>(digits);
  while (magnitude >= 100) {
    unsigned pair = static_cast<unsigned>(magnitude % 100) * 2;
    magnitude /= 100;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  }
  if (magnitude >= 10) {
    unsigned pair = static_cast<unsigned>(magnitude) * 2;
    *--p = kDigitPairs[pair + 1];
    *--p = kDigitPairs[pair];
  } else {
    *--p = static_cast<char>('0' + magnitude);
  }
}

// Writes out what is buffered; returns normally only when all of it went.
void finish();

}  // namespace out
