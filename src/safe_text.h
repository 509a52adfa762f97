// A piece of outside text as a message may show it.
#pragma once

// Writes `text` into out (size bytes, at least 8) the way a message may show
// a piece of outside input: bytes other than printable ASCII as \xNN, a
// backslash as \\, and cut with "..." when it is long.
void showSafely(const char* text, char* out, unsigned size);
