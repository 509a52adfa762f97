// Reference decomposition: the recursion depth of always cutting the edge
// that leaves the smallest larger half.
#pragma once

namespace conquer {

// Depth-first search from u (coming from f, 0 at the start) over uncut edges
// of a part with tot vertices; fills sz and records the best edge in num/Ea/Eb.
void getroot(int u, int f, int tot);

// Depth of the part that holds u and has tot vertices; cuts its edges.
int partation(int u, int tot);

// Sets stdDep for the whole tree.
void solve();

}  // namespace conquer
