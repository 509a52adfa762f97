#include "conquer.h"

#include <sys/mman.h>

#include <algorithm>
#include <vector>

#include "checker.h"

namespace conquer {

constexpr int INF = 1000000000;

// Best edge of the current search: the larger half it leaves (num), its
// endpoint on the search-root side (Ea) and on the far side (Eb).
int num;
int Ea;
int Eb;
// Size of each vertex's depth-first subtree in the latest search through it.
int sz[MAXN];
// Non-zero once the edge between two vertices is cut, in both orientations.
// Cut edges stay in g and are skipped through this matrix. Aligned so that
// the kernel can back it with 2 MiB pages (see solve).
alignas(1 << 21) int mark[MAXN][MAXN];

void getroot(int u, int f, int tot) {
  sz[u] = 1;
  const int* cut = mark[u];
  const std::vector<int>& adj = g[u];
  const int* it = adj.data();
  const int* end = it + adj.size();
  for (; it != end; ++it) {
    int v = *it;
    if (v == f || cut[v]) continue;
    // A vertex whose only neighbour is u is a leaf of every search through
    // it: its subtree is itself, without a call (stars have n - 1 of them).
    if (g[v].size() == 1) {
      sz[v] = 1;
    } else {
      getroot(v, u, tot);
    }
    sz[u] += sz[v];
    // Judged in post-order; on a tie the edge judged first is kept.
    int m = std::max(sz[v], tot - sz[v]);
    if (m < num) {
      num = m;
      Ea = u;
      Eb = v;
    }
  }
}

int partation(int u, int tot) {
  num = INF;
  getroot(u, 0, tot);
  if (num == INF) return 0;
  mark[Eb][Ea] = 1;
  mark[Ea][Eb] = 1;
  // The recursive calls overwrite num, Ea, Eb and sz.
  int a = Ea;
  int b = Eb;
  int sizeB = sz[b];
  int sizeA = tot - sizeB;
  int depthB = partation(b, sizeB);
  int depthA = partation(a, sizeA);
  return 1 + std::max(depthA, depthB);
}

void solve() {
#if defined(MADV_HUGEPAGE) && !defined(CHECKER_NO_HUGE_PAGES)
  // The cuts of a large tree touch entries all over the matrix, one 4 KiB
  // page each: page faults, not the searches, would dominate the run time.
  // 2 MiB pages take a fraction of that time, for more resident memory (up
  // to the matrix's 100 MB). Where the kernel declines, nothing changes.
  if (n > 1) madvise(mark, sizeof mark, MADV_HUGEPAGE);
#endif
  stdDep = partation(1, n);
}

}  // namespace conquer
