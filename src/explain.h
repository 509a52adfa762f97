// The chains of cuts behind the depths, and orders written as inputs.
#pragma once

#include "big_vector.h"
#include "cuts.h"

// "Deepest cuts of <whose> solution:" and one line per level of the deepest
// chain: "k: edge i (a b) leaves s and t vertices".
void writeChain(const char* whose, const cuts::Recursion& recursion);

// An input for this checker: the count, then the edges of X and Y listed in
// `order` (input positions), each with its vertices as given.
void writeOrder(const BigVector<int>& order);
