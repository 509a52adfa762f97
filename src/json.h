// --json: the results as one JSON object on one line, in place of the
// report. The depths, levels and chains are those the other views show; this
// only frames them.
#pragma once

#include "big_vector.h"
#include "cuts.h"

namespace json {

// A solution as --json shows it: its depth, the level at which it cuts the
// edge at each input position (levels[i], index 0 unused), and the input
// positions of its deepest chain of cuts, from the first cut down.
struct Solution {
  int depth = 0;
  BigVector<int> levels;
  BigVector<int> chain;
};

// The solution whose recursion was read with its chain and levels (or of a
// tree without edges), of the given depth; its levels are taken from it.
Solution taken(cuts::Recursion& recursion, int depth);

// Writes {"n":N,"your":S,"std":S} and, when optimal is given, "optimal":S,
// then a line feed; `head` goes before the first key (such as
// "\"file\":\"NAME\","), "" for none.
void write(const char* head, const Solution& your, const Solution& reference,
           const Solution* optimal);

// Writes text as the body of a JSON string (without its quotes) to `out`,
// which has room for at least 6 times its length and one byte more: `"` and
// `\` escaped, and every byte outside printable ASCII as \u00XX.
void escape(const char* text, char* out);

}  // namespace json
