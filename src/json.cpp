/*
 * Turns finished recursions into one line of JSON, written piece by piece through out. taken()
 * first makes a Solution of each recursion, then write() prints them with the global n. write()
 * copies head as it stands, so text placed there must be escaped first, as escape() does.
 */
#include "json.h"

#include <cstdio>
#include <cstring>

#include "checker.h"
#include "output.h"

namespace json {

namespace {

// "[a,b,...]" from the values first[0..count).
template <class Value>
void writeList(const Value* first, std::size_t count) {
  out::text("[");
  for (std::size_t k = 0; k < count; ++k) {
    // Room for a comma and the longest int, "-2147483648": 12 characters.
    char* p = out::reserve(16);
    if (k > 0) *p++ = ',';
    out::commit(out::decimal(p, first[k]));
  }
  out::text("]");
}

void writeSolution(const char* key, const Solution& s) {
  out::text("\"");
  out::text(key, std::strlen(key));
  out::text("\":{\"depth\":");
  out::number(s.depth);
  out::text(",\"levels\":");
  // Slot 0 is unused: 5 entries print as levels[1] to levels[4], an empty array as [].
  std::size_t edges = s.levels.empty() ? 0 : s.levels.size() - 1;
  writeList(s.levels.data() + (edges > 0 ? 1 : 0), edges);
  out::text(",\"chain\":");
  writeList(s.chain.data(), s.chain.size());
  out::text("}");
}

}  // namespace

Solution taken(cuts::Recursion& recursion, int depth) {
  Solution s;
  s.depth = depth;
  if (n <= 1) return s;
  // Swapped, not copied: the recursion is left with the empty array.
  s.levels.swap(recursion.level);
  s.chain.reserve(static_cast<std::size_t>(recursion.depth()));
  recursion.forEachLink([&s](int edge, int, int) { s.chain.push_back(edge); });
  return s;
}

void write(const char* head, const Solution& your, const Solution& reference,
           const Solution* optimal) {
  out::text("{");
  out::text(head, std::strlen(head));
  out::text("\"n\":");
  out::number(n);
  out::text(",");
  writeSolution("your", your);
  out::text(",");
  writeSolution("std", reference);
  if (optimal != nullptr) {
    out::text(",");
    writeSolution("optimal", *optimal);
  }
  out::text("}\n");
}

void escape(const char* text, char* out) {
  // Read as unsigned, since a negative char would print as more than four hex digits.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p == '"' || *p == '\\') {
      *out++ = '\\';
      *out++ = static_cast<char>(*p);
    } else if (*p >= 0x20 && *p < 0x7f) {
      *out++ = static_cast<char>(*p);
    } else {
      std::snprintf(out, 7, "\\u%04x", *p);
      out += 6;
    }
  }
  *out = '\0';
}

}  // namespace json
