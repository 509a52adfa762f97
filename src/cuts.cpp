#include "cuts.h"

#include "checker.h"
#include "chk_input.h"

namespace cuts {

Recursion ofOrder(const BigVector<int>& order, bool wantChain, bool wantLevels) {
  const std::size_t count = static_cast<std::size_t>(n);
  Recursion result;
  chkInput::resetSets();
  // top[r]: the edge whose merge made root r's set, the first cut of that
  // part (0 for a single vertex).
  BigVector<int> top(count + 1, 0);
  // Per edge, for the chain: the first cut of its deeper half, and the sizes
  // of its halves.
  BigVector<int> next;
  BigVector<int> sizeFirst;
  BigVector<int> sizeSecond;
  if (wantChain) {
    next.assign(count, 0);
    sizeFirst.assign(count, 0);
    sizeSecond.assign(count, 0);
  }
  // Per edge, for the levels: first the edge that cuts its part's parent
  // part, turned into levels afterwards.
  if (wantLevels) result.level.assign(count, 0);
  auto sizeOf = [&](int edge) { return edge == 0 ? 1 : sizeFirst[edge] + sizeSecond[edge]; };
  int root = 0;
  auto at = [&order](int k) { return order.empty() ? k : order[static_cast<std::size_t>(k) - 1]; };
  chkInput::mergeDown(n - 1, at, [&](int e, int x, int y) {
    int topX = top[x];
    int topY = top[y];
    if (wantChain) {
      sizeFirst[e] = sizeOf(topX);
      sizeSecond[e] = sizeOf(topY);
      next[e] = chkInput::dep[x] >= chkInput::dep[y] ? topX : topY;
    }
    if (wantLevels) {
      result.level[topX] = e;  // index 0 takes the single vertices' writes
      result.level[topY] = e;
    }
    top[y] = e;
    root = y;
  });
  result.depth = chkInput::dep[root];
  chkInput::releaseSets();
  if (wantChain) {
    for (int e = at(1); e != 0; e = next[e])
      result.chain.push_back({e, sizeFirst[e], sizeSecond[e]});
  }
  if (wantLevels) {
    // A part's cut comes before the cuts inside it in the order.
    result.level[0] = 0;
    for (int k = 1; k < n; ++k) {
      int e = at(k);
      result.level[e] = result.level[result.level[e]] + 1;
    }
  }
  return result;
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
