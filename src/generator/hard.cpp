#include "generator/hard.h"

#include "bfs_tree.h"
#include "checker.h"
#include "conquer.h"
#include "optimum.h"

namespace gen {

Depths measure(const Tree& tree) {
  Depths depths;
  if (tree.n < 2) return depths;
  n = tree.n;
  X.assign(1, 0);
  Y.assign(1, 0);
  X.insert(X.end(), tree.a.begin(), tree.a.end());
  Y.insert(Y.end(), tree.b.begin(), tree.b.end());
  buildAdjacency(X, Y);
  bfs::number(false);
  conquer::solve();
  depths.reference = stdDep;
  conquer::release();
  bfs::releaseLists();
  depths.least = optimum::solve(nullptr);
  bfs::release();
  BigVector<int>().swap(X);
  BigVector<int>().swap(Y);
  return depths;
}

Tree hardTree(int n, int effort, Depths* found) {
  static_cast<void>(effort);
  Tree best = broom(n, 0);
  Depths bestDepths = measure(best);
  for (int star = 1; star < n && star <= 64; ++star) {
    Tree candidate = broom(n, star);
    Depths depths = measure(candidate);
    if (depths.gap() > bestDepths.gap()) {
      best = std::move(candidate);
      bestDepths = depths;
    }
  }
  if (found != nullptr) *found = bestDepths;
  return best;
}

}  // namespace gen
