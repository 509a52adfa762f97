#include "chk_input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "big_vector.h"
#include "checker.h"

namespace chkInput {

// Disjoint-set forest over the vertices; dep[r] is the depth of the edge
// order restricted to root r's set and the edges merged so far.
BigVector<int> fa;
BigVector<int> dep;

int getfa(int x) {
  int root = x;
  while (fa[root] != root)
    root = fa[root];
  // Second pass: hang every vertex of the path directly under the root.
  while (fa[x] != root) {
    int next = fa[x];
    fa[x] = root;
    x = next;
  }
  return root;
}

void solve() {
  if (n <= 1) return;  // no edge; also keeps n - 1 from overflowing
  const std::size_t count = static_cast<std::size_t>(n);
  fa.resize(count + 1);
  dep.assign(count + 1, 0);
  for (std::size_t v = 0; v <= count; ++v)
    fa[v] = static_cast<int>(v);
  // Merging from the last edge to the first rebuilds the cutting recursion
  // from its leaves: edge i joins exactly the two halves its cut leaves.
  for (int i = n - 1; i >= 1; --i) {
    // The endpoints lie anywhere in the sets: fetch a few edges ahead.
    if (i > 8) {
      __builtin_prefetch(&fa[X[i - 8]]);
      __builtin_prefetch(&fa[Y[i - 8]]);
    }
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
  // Nothing else reads the sets: give their memory back for what follows.
  BigVector<int>().swap(fa);
  BigVector<int>().swap(dep);
}

}  // namespace chkInput
