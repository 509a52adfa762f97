// Text built piece by piece: the verdicts, messages and scores that the
// judging interfaces write. Its own small class rather than std::string:
// the judging systems compile the one-file builds under a time limit, and
// the standard string is a large part of that compile.
#pragma once

#include <cstdio>
#include <cstring>

#include "big_vector.h"

class Text {
 public:
  Text() = default;
  Text(const char* text) { *this << text; }

  Text& operator<<(const char* text) { return add(text, std::strlen(text)); }
  Text& operator<<(const Text& text) { return add(text.data(), text.size()); }
  Text& operator<<(char c) { return add(&c, 1); }
  Text& operator<<(int number) { return *this << static_cast<long long>(number); }
  Text& operator<<(long long number) {
    char digits[24];
    int length = std::snprintf(digits, sizeof digits, "%lld", number);
    return add(digits, static_cast<std::size_t>(length));
  }

  // The characters, followed by a 0.
  const char* c_str() const { return chars_.empty() ? "" : chars_.data(); }
  const char* data() const { return c_str(); }
  std::size_t size() const { return chars_.empty() ? 0 : chars_.size() - 1; }
  bool empty() const { return chars_.empty(); }
  char back() const { return chars_[chars_.size() - 2]; }

 private:
  Text& add(const char* text, std::size_t length) {
    if (length == 0) return *this;
    if (!chars_.empty()) chars_.pop_back();
    chars_.append(text, text + length);
    chars_.push_back('\0');
    return *this;
  }

  BigVector<char> chars_;  // the characters and a 0, or nothing
};
