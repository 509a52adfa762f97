// Given-order check: rejects an edge list with a cycle and measures the
// recursion depth of cutting the edges in their input order.
//
// The depth of an order comes from disjoint sets merged from its last edge to
// its first: that rebuilds the cutting recursion from its leaves, as edge e,
// when merged, joins exactly the two halves its cut leaves (each holds the
// vertices reachable from one endpoint over the edges after e in the order).
#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "big_vector.h"
#include "system.h"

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

// Disjoint sets over the vertices 1..count, for a cycle check that needs no
// depth: parent[v] is v's parent, or, for a root, 0 minus its size less one.
// Zero pages are singletons, so a count far above the edges joined costs
// address space only, unless `whole` asks for every page at once (cheaper
// where all will be touched). Memory that cannot be had throws bad_alloc.
class Sets {
 public:
  explicit Sets(long long count, bool whole = false)
      : bytes_(static_cast<std::size_t>(count + 1) * sizeof(int)) {
    parent_ = static_cast<int*>(sys::zeroedMemory(bytes_, whole));
    if (parent_ == nullptr) throw std::bad_alloc();
  }
  ~Sets() { sys::releaseZeroed(parent_, bytes_); }
  Sets(const Sets&) = delete;
  Sets& operator=(const Sets&) = delete;

  // Starts fetching v's entry.
  void prefetch(int v) const { __builtin_prefetch(&parent_[v]); }

  // Joins the sets of u and v; false when they are one already.
  bool join(int u, int v) {
    u = root(u);
    v = root(v);
    if (u == v) return false;
    // The smaller set goes under the larger one: sizes are 1 - parent.
    if (parent_[u] < parent_[v]) std::swap(u, v);
    parent_[v] += parent_[u] - 1;
    parent_[u] = v;
    return true;
  }

 private:
  int root(int v) {
    while (parent_[v] > 0) {
      int up = parent_[v];
      if (parent_[up] > 0) parent_[v] = parent_[up];  // halve the path
      v = up;
    }
    return v;
  }

  std::size_t bytes_;
  int* parent_ = nullptr;
};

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
