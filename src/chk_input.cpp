#include "chk_input.h"

#include <algorithm>

#include "failure.h"

namespace chkInput {

BigVector<int> fa;

namespace {

// dep[r]: the depth of the order restricted to root r's set and the edges
// merged so far.
BigVector<int> dep;

}  // namespace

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

void resetSets() {
  const std::size_t count = static_cast<std::size_t>(n);
  fa.resize(count + 1);
  for (std::size_t v = 0; v <= count; ++v)
    fa[v] = static_cast<int>(v);
}

void releaseSets() {
  BigVector<int>().swap(fa);
}

void notATree() {
  failWith(1, "not a tree");
}

void solve() {
  if (n <= 1) return;  // no edge; also keeps n - 1 from overflowing
  resetSets();
  dep.assign(static_cast<std::size_t>(n) + 1, 0);
  // The root of the first endpoint's set is always hung under the other's.
  int y = 0;
  int cycleAt = mergeDown(
      n - 1, [](int k) { return k; },
      [&y](int, int x, int root) {
        dep[root] = std::max(dep[x], dep[root]) + 1;
        y = root;
      });
  if (cycleAt != 0) notATree();
  inputDep = dep[y];
  // Nothing else reads the sets: give their memory back for what follows.
  releaseSets();
  BigVector<int>().swap(dep);
}

}  // namespace chkInput
