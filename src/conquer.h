// Reference decomposition: the recursion depth of always cutting the edge
// that leaves the smallest larger half, the edge that a post-order search of
// each part from its start vertex judges first among the best.
#pragma once

namespace conquer {

// Roots the part that holds s at s (f is the vertex beyond s that the part
// does not reach, 0 when none): fills par, sz and heavy for its vertices.
void search(int s, int f);

// The vertex where the part with start s and tot vertices is cut: its
// centroid. Lists the centroid's components in the order they are cut, and
// sets Ea and Eb to the part's first cut edge.
int getroot(int s, int tot);

// Cuts the part with start s and tot vertices, found at the given nesting
// level, and keeps cutting at the same vertex while it stays a centroid.
// Records the deepest level reached in stdDep; the halves left to cut go on
// the to-do list.
void partation(int s, int tot, int level);

// Sets stdDep for the whole tree.
void solve();

}  // namespace conquer
