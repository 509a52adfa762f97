// Partial scores: what an order deeper than the bound earns, as an exact
// fraction, and that fraction written as the judging systems read it.
#pragma once

#include "options.h"
#include "text.h"

// A score from 0 to 1: num / den, with 0 <= num <= den and den > 0.
struct Score {
  long long num;
  long long den;
  bool zero() const { return num == 0; }
  bool full() const { return num == den; }
};

// The score of an order of depth `depth` against `bound`: 1 within the
// bound; above it, 0 without a rule, bound/depth for ratio, and
// 1 - (depth - bound)/k for linear, 0 from depth >= bound + k on.
Score scoreOf(ScoreRule rule, long long k, int depth, int bound);

// The score times units / 10^decimals (the score of a full answer), in
// plain decimal rounded to the nearest at 10 digits after the point (halves
// up), without trailing zeros or a trailing point: "1", "0.625",
// "0.7142857143", "21.4285714286".
Text writeScore(Score score, long long units = 1, int decimals = 0);
