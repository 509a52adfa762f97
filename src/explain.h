// The chains of cuts behind the depths, and orders written as inputs.
#pragma once

#include "big_vector.h"
#include "cuts.h"
#include "options.h"

// "Deepest cuts of <whose> solution:" and one line per level of the deepest
// chain: "k: edge i (a b) leaves s and t vertices".
void writeChain(const char* whose, const cuts::Recursion& recursion);

// The edges of X and Y listed in `order` (input positions), as an answer of
// `form`: for kInput an input for this checker (the count, then the edges,
// each with its vertices as given); for kPairs the edges alone; for
// kIndices their input positions, one a line.
void writeOrder(const BigVector<int>& order, AnswerFormat form);
