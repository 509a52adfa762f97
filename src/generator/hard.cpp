// The hard search. The reference cuts a part at its centroid, and keeps
// cutting there, the largest component first, while the vertex stays a
// centroid; the least depth is free to cut anywhere. Two families make the
// reference go deep:
//
// - a broom (a path with a star of S leaves at one end): the reference
//   halves the path, about log2(n/S) levels, before the star's S levels,
//   where an optimal order cuts the star off first and does both side by
//   side: the reference near log2(n/S) + S, the least near S + 1;
// - a spider with a star: a centre with m legs (paths of at least S + 1
//   vertices) and one more neighbour, the hub of a star of S leaves. The
//   centre is the centroid; the reference cuts the legs off one a level,
//   the largest first, the hub's component last, then the star: m + S + 1
//   levels. An optimal order cuts the hub off first, then the legs and the
//   star side by side: about max(S, m + log2 of a leg) + 1. With m and S
//   both near sqrt(n), the gap is near sqrt(n), far beyond the broom's.
//
// The search measures every candidate exactly as it would be written (its
// labels and its order decide the reference's ties): all brooms with a star
// up to 2 log2(n) + 4 leaves, the spiders on a coarse grid of star sizes,
// then finer around the best, then local changes: one leg more or less,
// the hub listed first or last.
#include "generator/hard.h"

#include <algorithm>
#include <utility>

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
  X.append(tree.a.begin(), tree.a.end());
  Y.append(tree.b.begin(), tree.b.end());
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

namespace {

// The centre (vertex 1) with `legs` paths holding n - star - 2 vertices, as
// equal as can be, and the hub of a star of `star` leaves, listed after the
// legs or (hubFirst) before them. Empty when it does not fit n.
Tree spiderWithStar(int n, int star, int legs, bool hubFirst) {
  Tree tree;
  tree.n = n;
  int rest = n - star - 2;
  if (legs < 1 || star < 1 || rest < legs) return tree;
  tree.a.reserve(static_cast<std::size_t>(n) - 1);
  tree.b.reserve(static_cast<std::size_t>(n) - 1);
  int hub = hubFirst ? 2 : n - star;
  int v = hubFirst ? 3 : 2;
  if (hubFirst) tree.add(1, hub);
  for (int k = 0; k < legs; ++k) {
    int length = rest / legs + (k < rest % legs ? 1 : 0);
    int previous = 1;
    for (int i = 0; i < length; ++i) {
      tree.add(previous, v);
      previous = v++;
    }
  }
  if (!hubFirst) tree.add(1, hub);
  for (int leaf = hub + 1; leaf <= n; ++leaf)
    tree.add(hub, leaf);
  return tree;
}

// The most legs of at least star + 1 vertices beside a star of `star`
// leaves.
int legsFor(int n, int star) {
  int rest = n - star - 2;
  return rest < 1 ? 0 : (rest / (star + 1) > 0 ? rest / (star + 1) : 1);
}

class Search {
 public:
  explicit Search(int n) : n_(n) {}

  // Measures a candidate; keeps it if it is the deepest yet.
  int consider(Tree&& tree) {
    if (tree.a.size() + 1 != static_cast<std::size_t>(n_)) return -1;
    Depths depths = measure(tree);
    if (!found_ || depths.gap() > best_.gap()) {
      found_ = true;
      best_ = depths;
      tree_ = std::move(tree);
    }
    return depths.gap();
  }

  // The best spider with a star of `star` leaves, over its local changes;
  // remembered per star size.
  int spider(int star, bool local) {
    int legs = legsFor(n_, star);
    int gap = consider(spiderWithStar(n_, star, legs, false));
    if (local) {
      for (int more : {-2, -1, 1, 2})
        gap = std::max(gap, consider(spiderWithStar(n_, star, legs + more, false)));
      gap = std::max(gap, consider(spiderWithStar(n_, star, legs, true)));
    }
    return gap;
  }

  Tree take(Depths* found) {
    if (found != nullptr) *found = best_;
    return std::move(tree_);
  }

 private:
  int n_;
  bool found_ = false;
  Depths best_;
  Tree tree_;
};

}  // namespace

Tree hardTree(int n, int effort, Depths* found) {
  Search search(n);
  search.consider(broom(n, 0));
  int log2n = 0;
  while ((2LL << log2n) <= n)
    ++log2n;
  for (int star = 1; star < n && star <= 2 * log2n + 4; ++star)
    search.consider(broom(n, star));
  if (n >= 4) {
    // Star sizes up to 2 sqrt(n): a coarse pass of 16 * effort points, then
    // halving steps around the best.
    int top = 1;
    while (static_cast<long long>(top) * top < 4LL * n)
      ++top;
    top = std::min(top, n - 3);
    int points = 16 * effort;
    int step = std::max(1, top / points);
    int bestStar = 1;
    int bestGap = -1;
    for (int star = 1; star <= top; star += step) {
      int gap = search.spider(star, false);
      if (gap > bestGap) {
        bestGap = gap;
        bestStar = star;
      }
    }
    for (step /= 2; step >= 1; step /= 2) {
      int center = bestStar;
      for (int star : {center - step, center + step}) {
        if (star < 1 || star > n - 3) continue;
        int gap = search.spider(star, false);
        if (gap > bestGap) {
          bestGap = gap;
          bestStar = star;
        }
      }
    }
    // Local changes around the best: its neighbours in star size, each with
    // a leg more or less and the hub listed first.
    for (int star = bestStar - effort; star <= bestStar + effort; ++star) {
      if (star >= 1 && star <= n - 3) search.spider(star, true);
    }
  }
  return search.take(found);
}

}  // namespace gen
