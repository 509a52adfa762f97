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

inline void number(long long value) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  text(p, static_cast<std::size_t>(end - p));
}

// Writes out what is buffered; returns normally only when all of it went.
void finish();

}  // namespace out
