// The recursion of any cutting order, from the edges' input positions: its
// depth, the level at which each edge is cut, and its deepest chain of cuts.
// The given order, the reference's and an optimal one are all read this way,
// by the given-order check's merge of disjoint sets.
#pragma once

#include <vector>

#include "big_vector.h"

namespace cuts {

// One level of a chain: the edge cut (input position) and the sizes of the
// halves of its first and its second vertex as given.
struct Link {
  int edge;
  int sizeFirst;
  int sizeSecond;
};

struct Recursion {
  int depth = 0;
  // From the whole tree down: each part's cut, then on in the deeper half,
  // on a tie in the half of the edge's first vertex. Its length is depth.
  std::vector<Link> chain;
  // level[i]: the nesting level at which edge i is cut (1 for the first
  // cut); index 0 unused.
  BigVector<int> level;
};

// The recursion of cutting the tree (X, Y; no cycle; n >= 2) in `order`,
// which lists input positions, the first cut first; an empty order is the
// input order. Fills the chain and the levels only when asked for.
Recursion ofOrder(const BigVector<int>& order, bool wantChain, bool wantLevels);

// The input positions ordered by level[i], smallest first, ties by position:
// in every part of a recursion with these levels, its cut comes first.
BigVector<int> orderByLevel(const BigVector<int>& level);

}  // namespace cuts
