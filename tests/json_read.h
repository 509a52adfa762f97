// A small reader of the JSON the checker writes (objects, arrays, strings,
// whole numbers), and a writer of it in the checker's compact form, for the
// tests: what is read and written back must be the line as written.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace json {

struct Value {
  enum Kind { kNull, kNumber, kString, kArray, kObject } kind = kNull;
  long long number = 0;
  std::string text;
  std::vector<Value> items;                            // an array's
  std::vector<std::pair<std::string, Value>> members;  // an object's, in order

  // The member of that key; a null value when there is none.
  const Value& operator[](const std::string& key) const;
  std::vector<std::string> keys() const;
};

// One value and a line feed, nothing else; a null value (and a test
// failure) for anything else.
Value parseLine(const std::string& line);

// The value as compact JSON: no spaces, strings escaped as the checker
// escapes them.
std::string write(const Value& value);

}  // namespace json
