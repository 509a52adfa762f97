#include "cuts.h"

#include <algorithm>

#include "chk_input.h"

namespace cuts {

void Recursion::read(const BigVector<int>& order, bool wantChain, bool wantLevels) {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<Kept>().swap(kept_);
  nodes_.assign(count + 1, Node{-1, 0, 0, 1});
  if (wantChain) {
    next_.resize(count);
    sizeFirst_.resize(count);
  }
  // First the edge that cuts the parent part of each edge's part, turned
  // into levels afterwards.
  if (wantLevels) level.assign(count, 0);
  auto at = [&order](int k) { return order.empty() ? k : order[static_cast<std::size_t>(k) - 1]; };
  auto find = [this](int x) {
    return chkInput::findRoot(
        x, [this](int v) -> int& { return nodes_[static_cast<std::size_t>(v)].link; });
  };
  // Merged from the last edge to the first: edge e, when merged, joins
  // exactly the two halves its cut leaves, those of its first vertex (X[e])
  // and of its second.
  int root = 0;
  for (int k = n - 1; k >= 1; --k) {
    // The endpoints lie anywhere in the sets: fetch a few edges ahead; and,
    // for an order that is not the input's, the endpoints themselves further
    // ahead.
    if (k > 8) {
      int ahead = at(k - 8);
      __builtin_prefetch(&nodes_[static_cast<std::size_t>(X[ahead])]);
      __builtin_prefetch(&nodes_[static_cast<std::size_t>(Y[ahead])]);
      if (!order.empty() && k > 16) {
        int further = at(k - 16);
        __builtin_prefetch(&X[further]);
        __builtin_prefetch(&Y[further]);
      }
    }
    int e = at(k);
    int x = find(X[e]);
    int y = find(Y[e]);
    if (x == y) chkInput::notATree();
    Node& first = nodes_[static_cast<std::size_t>(x)];
    Node& second = nodes_[static_cast<std::size_t>(y)];
    if (wantChain) {
      sizeFirst_[e] = first.size;
      next_[e] = first.depth >= second.depth ? first.top : -second.top;
    }
    if (wantLevels) {
      level[first.top] = e;  // index 0 takes the single vertices' writes
      level[second.top] = e;
    }
    // Linked by rank: the root of lower rank goes under the other, which
    // takes the joined set's figures.
    int rankFirst = -1 - first.link;
    int rankSecond = -1 - second.link;
    Node joined{0, std::max(first.depth, second.depth) + 1, e, first.size + second.size};
    if (rankFirst > rankSecond) {
      joined.link = first.link;
      second.link = x;
      first = joined;
      root = x;
    } else {
      joined.link = rankFirst == rankSecond ? second.link - 1 : second.link;
      first.link = y;
      second = joined;
      root = y;
    }
  }
  depth_ = nodes_[static_cast<std::size_t>(root)].depth;
  first_ = wantChain ? at(1) : 0;
  if (wantLevels) {
    // A part's cut comes before the cuts inside it in the order.
    level[0] = 0;
    for (int k = 1; k < n; ++k) {
      int e = at(k);
      level[e] = level[level[e]] + 1;
    }
  }
}

void Recursion::keepChainOnly() {
  BigVector<Kept> kept;
  kept.reserve(static_cast<std::size_t>(depth_));
  for (int e = first_; e != 0;) {
    int next = next_[e];
    kept.push_back({next >= 0 ? e : -e, sizeFirst_[e]});
    e = next >= 0 ? next : -next;
  }
  release();
  kept_.swap(kept);
}

void Recursion::release() {
  BigVector<Node>().swap(nodes_);
  BigVector<int>().swap(next_);
  BigVector<int>().swap(sizeFirst_);
  BigVector<Kept>().swap(kept_);
  BigVector<int>().swap(level);
  first_ = 0;
}

BigVector<int> orderByLevel(const BigVector<int>& level) {
  const std::size_t count = static_cast<std::size_t>(n);
  // Counting sort: levels run from 1 to at most n - 1.
  BigVector<int> start(count + 1, 0);
  for (std::size_t i = 1; i < count; ++i)
    ++start[level[i]];
  int sum = 0;
  for (std::size_t l = 0; l <= count; ++l) {
    int here = start[l];
    start[l] = sum;
    sum += here;
  }
  BigVector<int> order(count - 1, 0);
  for (std::size_t i = 1; i < count; ++i)
    order[start[level[i]]++] = static_cast<int>(i);
  return order;
}

}  // namespace cuts
