// Outside text: a piece of it as a message may show it, and the plain values
// the command lines take.
#pragma once

#include <cstddef>

// Writes `text` into out (size bytes, at least 8) the way a message may show
// a piece of outside input: bytes other than printable ASCII as \xNN, a
// backslash as \\, and cut with "..." when it is long.
void showSafely(const char* text, char* out, unsigned size);

// The position of value among the names (null-terminated), or -1.
int indexOf(const char* value, const char* const* names);

// A whole number of at most `digits` plain decimal digits, or -1.
long long plainNumber(const char* text, std::size_t digits);
