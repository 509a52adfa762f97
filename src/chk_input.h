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

// The root of x's set in a forest of disjoint sets where linkOf(v) is v's
// parent (>= 0), or negative at a root, halving the path on the way: each
// vertex passed is hung under its grandparent.
template <class Link, class LinkOf>
Link findRoot(Link x, LinkOf&& linkOf) {
  while (linkOf(x) >= 0) {
    Link up = linkOf(x);
    Link above = linkOf(up);
    if (above < 0) return up;
    linkOf(x) = above;
    x = above;
  }
  return x;
}

// True when the edges (xs[k], ys[k]), k = 1..last, on the vertices 1..count
// close a cycle: the tree check of a judged test, which needs no depth.
bool hasCycle(const BigVector<int>& xs, const BigVector<int>& ys, int last, int count);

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
