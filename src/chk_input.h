// Given-order check: rejects an edge list with a cycle and measures the
// recursion depth of cutting the edges in their input order.
//
// The depth of an order comes from disjoint sets merged from its last edge to
// its first: that rebuilds the cutting recursion from its leaves, as edge e,
// when merged, joins exactly the two halves its cut leaves (each holds the
// vertices reachable from one endpoint over the edges after e in the order).
#pragma once

#include "big_vector.h"
#include "checker.h"

namespace chkInput {

// Merges the edges (xs[k], ys[k]) for k = last, last - 1, ..., 1 in
// disjoint sets that keep per set the depth of the order restricted to it:
// returns 0 and sets depth to the depth of the whole order, or returns the
// first position, counting down, whose edge closes a cycle.
int mergeAll(const BigVector<int>& xs, const BigVector<int>& ys, int last, int& depth);

// Sets inputDep, or writes "not a tree" and ends the process with status 1.
void solve();

// Writes "not a tree" and ends the process with status 1.
[[noreturn]] void notATree();

}  // namespace chkInput
