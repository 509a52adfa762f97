/*
 * Escapes outside text for messages and turns option values into an index or number by exact whole
 * match, keeping no state between calls.
 */
#include "safe_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void showSafely(const char* text, char* out, unsigned size) {
  constexpr unsigned kShown = 80;  // bytes of the text shown at most
  unsigned used = 0;
  unsigned shown = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    // An escape takes up to 4 bytes and "..." with its 0 another 4, so with size 32 the cut comes
    // once used reaches 24.
    if (shown == kShown || used + 8 >= size) {
      std::memcpy(out + used, "...", 4);
      return;
    }
    ++shown;
    if (*p == '\\') {
      out[used++] = '\\';
      out[used++] = '\\';
    } else if (*p >= 0x20 && *p < 0x7f) {
      out[used++] = static_cast<char>(*p);
    } else {
      used += static_cast<unsigned>(std::snprintf(out + used, size - used, "\\x%02x", *p));
    }
  }
  out[used] = '\0';
}

int indexOf(const char* value, const char* const* names) {
  for (int k = 0; names[k] != nullptr; ++k) {
    if (std::strcmp(value, names[k]) == 0) return k;
  }
  return -1;
}

long long plainNumber(const char* text, std::size_t digits) {
  std::size_t length = std::strspn(text, "0123456789");
  // Signs, spaces and empty text give -1; leading zeros count towards `digits`.
  if (length == 0 || length > digits || text[length] != '\0') return -1;
  return std::strtoll(text, nullptr, 10);
}
