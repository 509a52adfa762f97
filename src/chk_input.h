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

// Disjoint-set forest over the vertices.
extern BigVector<int> fa;

// Root of x's disjoint set, with full path compression (two passes, no
// recursion).
int getfa(int x);

// Every vertex alone (reusing the array when it is there); and the memory
// back afterwards.
void resetSets();
void releaseSets();

// Merges the edges edgeAt(last), edgeAt(last - 1), ..., edgeAt(1) (input
// positions into X and Y). Before edge e joins the roots x (of X[e]'s set) and
// y (of Y[e]'s set), calls onMerge(e, x, y), which keeps what it needs per
// root (such as the depth: one more than the deeper of the two); y stays the
// root. Returns 0, or the first position, counting down, whose edge closes a
// cycle. `shuffled` tells that edgeAt is not the input order.
template <class EdgeAt, class OnMerge>
int mergeDown(int last, EdgeAt edgeAt, OnMerge onMerge, bool shuffled = false) {
  for (int k = last; k >= 1; --k) {
    // The endpoints lie anywhere in the sets: fetch a few edges ahead; and,
    // for an order that is not the input's, the endpoints themselves further
    // ahead.
    if (k > 8) {
      int ahead = edgeAt(k - 8);
      __builtin_prefetch(&fa[X[ahead]]);
      __builtin_prefetch(&fa[Y[ahead]]);
      if (shuffled && k > 16) {
        int further = edgeAt(k - 16);
        __builtin_prefetch(&X[further]);
        __builtin_prefetch(&Y[further]);
      }
    }
    int e = edgeAt(k);
    int x = getfa(X[e]);
    int y = getfa(Y[e]);
    if (x == y) return k;
    onMerge(e, x, y);
    fa[x] = y;
  }
  return 0;
}

// Merges the edges xs[last], xs[last - 1], ..., xs[1] (with ys) as mergeDown
// does, in a set forest of its own that keeps per set the depth and a rank,
// and links by rank: returns 0 and sets depth to the depth of the whole
// order, or returns the first position, counting down, whose edge closes a
// cycle.
int mergeAll(const BigVector<int>& xs, const BigVector<int>& ys, int last, int& depth);

// Sets inputDep, or writes "not a tree" and ends the process with status 1.
void solve();

// Writes "not a tree" and ends the process with status 1.
[[noreturn]] void notATree();

}  // namespace chkInput
