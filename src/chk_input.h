// Given-order check: rejects an edge list with a cycle and measures the
// recursion depth of cutting the edges in their input order.
#pragma once

namespace chkInput {

// Root of x's disjoint set, with full path compression (two passes, no
// recursion).
int getfa(int x);

// Sets inputDep, or writes "not a tree" and ends the process with status 1.
void solve();

}  // namespace chkInput
