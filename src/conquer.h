// Reference decomposition: the recursion depth of always cutting the edge
// that leaves the smallest larger half, the edge that a post-order search of
// each part from its start vertex judges first among the best.
#pragma once

#include <cstdint>

#include "big_vector.h"

namespace conquer {

// The first cut edge of the latest part getroot looked at: its endpoint on
// the start's side, and the other one.
extern int Ea;
extern int Eb;

// The vertex where the part with the given root, start vertex s and tot
// vertices is cut: a centroid. Lists the centroid's components in the order
// they are cut, and sets Ea and Eb to the part's first cut edge (Ea on the
// start's side). stamp marks the part's root-to-start path. resume: the
// part has the root of the last call's part, and the sizes along that call's
// path down are up to date.
int getroot(int root, int s, int tot, std::uint32_t stamp, bool resume = false);

// Cuts that part (of 2 vertices or more), found at the given nesting level,
// and keeps cutting at the same vertex while it stays a centroid, as long as
// what is left is worth cutting. Records the deepest level reached in
// stdDep; the pieces left to cut go on the to-do list.
void partation(int root, int s, int tot, int level, std::uint32_t stamp);

// Sets stdDep for the whole tree, numbered by bfs::number. When levels is
// given, also fills (*levels)[v] with the nesting level at which the edge
// between v and its parent is cut (the first cut has level 1).
void solve(BigVector<int>* levels = nullptr);

// Releases the decomposition's own memory.
void release();

}  // namespace conquer
