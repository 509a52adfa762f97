// The recursion of any cutting order, from the edges' input positions: its
// depth, the level at which each edge is cut, and its deepest chain of cuts.
// The given order, the reference's and an optimal one are all read this way,
// by a merge of disjoint sets from the last cut to the first.
#pragma once

#include "big_vector.h"
#include "checker.h"

namespace cuts {

class Recursion {
 public:
  // Reads the recursion of cutting the tree (X, Y; n >= 2) in `order`,
  // which lists input positions, the first cut first; an empty order is the
  // input order. Keeps what the chain needs, and fills level, only when asked
  // for. The arrays are kept for the next order. Edges that close a cycle
  // end the process as the given-order check does.
  void read(const BigVector<int>& order, bool wantChain, bool wantLevels);

  int depth() const { return depth_; }

  // Copies the chain out, 8 bytes a level, and gives back the arrays the
  // reading used; the chain stays as it is until the next read.
  void keepChainOnly();
  // Gives back all memory; nothing stays.
  void release();

  // Calls link(edge, sizeFirst, sizeSecond) for each level of the deepest
  // chain: from the whole tree down, each part's cut (input position) and
  // the sizes of the halves of its first and its second vertex as given,
  // then on in the deeper half, on a tie in the half of the first vertex.
  template <class Link>
  void forEachLink(Link link) const {
    int part = n;
    if (!kept_.empty()) {
      for (const Kept& k : kept_) {
        int e = k.edge >= 0 ? k.edge : -k.edge;
        link(e, k.sizeFirst, part - k.sizeFirst);
        part = k.edge >= 0 ? k.sizeFirst : part - k.sizeFirst;
      }
      return;
    }
    for (int e = first_; e != 0;) {
      int inFirst = sizeFirst_[e];
      link(e, inFirst, part - inFirst);
      int next = next_[e];
      part = next >= 0 ? inFirst : part - inFirst;
      e = next >= 0 ? next : -next;
    }
  }

  // level[i]: the nesting level at which edge i is cut (1 for the first
  // cut); index 0 unused.
  BigVector<int> level;

 private:
  int depth_ = 0;
  int first_ = 0;
  // Per vertex, the merge's disjoint sets: link is the vertex's parent in
  // its set, or, at a root, -1 - its rank. At a root also the depth of its
  // set, the edge whose merge made it (the first cut of that part; 0 for a
  // single vertex), and its size. Together, as the merge reads them
  // together: a step of a find and a root's figures are one access each.
  struct Node {
    int link;
    int depth;
    int top;
    int size;
  };
  BigVector<Node> nodes_;
  // Per edge: the first cut of its deeper half, negated when that is the
  // half of its second vertex; the size of the half of its first vertex.
  BigVector<int> next_;
  BigVector<int> sizeFirst_;
  // The chain copied out: each level's edge, negated when the chain goes on
  // in the half of its second vertex, and the size of its first vertex's half.
  struct Kept {
    int edge;
    int sizeFirst;
  };
  BigVector<Kept> kept_;
};

// The input positions ordered by level[i], smallest first, ties by position:
// in every part of a recursion with these levels, its cut comes first.
BigVector<int> orderByLevel(const BigVector<int>& level);

}  // namespace cuts
