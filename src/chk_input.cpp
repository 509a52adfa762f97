#include "chk_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "checker.h"

namespace chkInput {

// Disjoint-set forest over the vertices; dep[r] is the depth of the edge
// order restricted to root r's set and the edges merged so far.
int fa[MAXN];
int dep[MAXN];

int getfa(int x) {
  if (fa[x] == x) return x;
  return fa[x] = getfa(fa[x]);
}

void solve() {
  if (n <= 1) return;  // no edge; also keeps n - 1 from overflowing
  for (int v = 1; v <= n; ++v)
    fa[v] = v;
  // Merging from the last edge to the first rebuilds the cutting recursion
  // from its leaves: edge i joins exactly the two halves its cut leaves.
  for (int i = n - 1; i >= 1; --i) {
    int x = getfa(X[i]);
    int y = getfa(Y[i]);
    if (x == y) {
      std::fputs("not a tree\n", stderr);
      std::fflush(stderr);
      std::exit(1);
    }
    dep[y] = std::max(dep[x], dep[y]) + 1;
    inputDep = dep[y];
    fa[x] = y;
  }
}

}  // namespace chkInput
