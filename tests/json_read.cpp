/*
 * Parses one line of compact JSON into a Value tree by recursive descent, and turns such a tree
 * back into text. Parsing moves one shared position forward and records errors in a sticky flag,
 * which the entry point checks once at the end, reporting a bad line as a GoogleTest failure.
 * Whitespace between tokens, fractions, exponents and the words true, false and null are rejected.
 */
#include "json_read.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace json {

namespace {

// Holds the input by reference, so the string must outlive the reader. Once failed is set nothing
// clears it, and value() then returns without consuming input, which ends the recursion.
struct Reader {
  const std::string& s;
  std::size_t at = 0;
  bool failed = false;

  bool take(char c) {
    if (at < s.size() && s[at] == c) {
      ++at;
      return true;
    }
    failed = true;
    return false;
  }

  std::string string() {
    std::string out;
    if (!take('"')) return out;
    while (at < s.size() && s[at] != '"') {
      char c = s[at++];
      if (static_cast<unsigned char>(c) < 0x20) failed = true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at >= s.size()) break;
      char e = s[at++];
      if (e == 'u' && at + 4 <= s.size()) {
        out += static_cast<char>(std::strtol(s.substr(at, 4).c_str(), nullptr, 16));
        at += 4;
      } else if (e == '"' || e == '\\' || e == '/') {
        out += e;
      } else {
        failed = true;
      }
    }
    // Also catches unterminated input: both the loop and the break above can stop at the end of
    // the text, where this take fails.
    take('"');
    return out;
  }

  Value value() {
    Value v;
    if (failed || at >= s.size()) {
      failed = true;
      return v;
    }
    char c = s[at];
    if (c == '{') {
      v.kind = Value::kObject;
      ++at;
      if (at < s.size() && s[at] == '}') return ++at, v;
      do {
        std::string key = string();
        take(':');
        // After a missing colon, value() sees the flag and returns at once, so the loop ends.
        v.members.emplace_back(key, value());
      } while (!failed && at < s.size() && s[at] == ',' && ++at);
      take('}');
    } else if (c == '[') {
      v.kind = Value::kArray;
      ++at;
      if (at < s.size() && s[at] == ']') return ++at, v;
      do {
        v.items.push_back(value());
      } while (!failed && at < s.size() && s[at] == ',' && ++at);
      take(']');
    } else if (c == '"') {
      v.kind = Value::kString;
      v.text = string();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      v.kind = Value::kNumber;
      std::size_t end = at + (c == '-');
      while (end < s.size() && s[end] >= '0' && s[end] <= '9')
        ++end;
      v.number = std::strtoll(s.substr(at, end - at).c_str(), nullptr, 10);
      at = end;
    } else {
      failed = true;
    }
    return v;
  }
};

void writeString(const std::string& text, std::string& out) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    }
  }
  out += '"';
}

void writeValue(const Value& v, std::string& out) {
  switch (v.kind) {
    case Value::kNull:
      out += "null";
      break;
    case Value::kNumber:
      out += std::to_string(v.number);
      break;
    case Value::kString:
      writeString(v.text, out);
      break;
    case Value::kArray:
      out += '[';
      for (std::size_t k = 0; k < v.items.size(); ++k) {
        if (k > 0) out += ',';
        writeValue(v.items[k], out);
      }
      out += ']';
      break;
    case Value::kObject:
      out += '{';
      for (std::size_t k = 0; k < v.members.size(); ++k) {
        if (k > 0) out += ',';
        writeString(v.members[k].first, out);
        out += ':';
        writeValue(v.members[k].second, out);
      }
      out += '}';
      break;
  }
}

}  // namespace

// Returns the first match when keys repeat. A missing key yields a shared static Value, so the
// reference stays valid.
const Value& Value::operator[](const std::string& key) const {
  static const Value none;
  for (const auto& [name, value] : members) {
    if (name == key) return value;
  }
  return none;
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  for (const auto& member : members)
    out.push_back(member.first);
  return out;
}

Value parseLine(const std::string& line) {
  Reader reader{line};
  Value v = reader.value();
  // The line feed must be the last character; text after it leaves at short of the size.
  if (!reader.failed) reader.take('\n');
  if (reader.failed || reader.at != line.size()) {
    // Non-fatal, so the calling test continues with a default Value.
    ADD_FAILURE() << "not one JSON value and a line feed: " << line.substr(0, 200)
                  << (line.size() > 200 ? "..." : "");
    return Value{};
  }
  return v;
}

std::string write(const Value& value) {
  std::string out;
  writeValue(value, out);
  return out;
}

}  // namespace json
