#include "cuts.h"

#include <algorithm>

#include "chk_input.h"

namespace cuts {

void Recursion::read(const BigVector<int>& order, bool wantChain, bool wantLevels) {
  const std::size_t count = static_cast<std::size_t>(n);
  chkInput::resetSets();
  BigVector<Kept>().swap(kept_);
  roots_.assign(count + 1, Root{0, 0, 1});
  if (wantChain) {
    next_.resize(count);
    sizeFirst_.resize(count);
  }
  // First the edge that cuts the parent part of each edge's part, turned
  // into levels afterwards.
  if (wantLevels) level.assign(count, 0);
  int root = 0;
  auto at = [&order](int k) { return order.empty() ? k : order[static_cast<std::size_t>(k) - 1]; };
  int cycleAt = chkInput::mergeDown(
      n - 1, at,
      [&](int e, int x, int y) {
        Root& first = roots_[static_cast<std::size_t>(x)];
        Root& second = roots_[static_cast<std::size_t>(y)];
        if (wantChain) {
          sizeFirst_[e] = first.size;
          next_[e] = first.depth >= second.depth ? first.top : -second.top;
        }
        if (wantLevels) {
          level[first.top] = e;  // index 0 takes the single vertices' writes
          level[second.top] = e;
        }
        second.depth = std::max(first.depth, second.depth) + 1;
        second.size += first.size;
        second.top = e;
        root = y;
      },
      !order.empty());
  if (cycleAt != 0) chkInput::notATree();
  depth_ = roots_[static_cast<std::size_t>(root)].depth;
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
  chkInput::releaseSets();
  BigVector<Root>().swap(roots_);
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
