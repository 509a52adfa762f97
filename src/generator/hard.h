// Hard tests: a tree whose reference depth is as far above the least depth
// as a deterministic search finds, measured by the checker's own code.
#pragma once

#include "generator/shapes.h"

namespace gen {

// The reference's depth and the least depth of a tree as it is written
// (its labels and its order of edges).
struct Depths {
  int reference = 0;
  int least = 0;
  int gap() const { return reference - least; }
};
Depths measure(const Tree& tree);

// The search's default effort, and the most it takes.
constexpr long long kDefaultEffort = 4;
constexpr long long kMaxEffort = 1000;

// The hardest tree of n vertices the search finds with the given effort,
// to be written as it is (labels, order and ends); its depths in *found.
Tree hardTree(int n, int effort, Depths* found = nullptr);

}  // namespace gen
