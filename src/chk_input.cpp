#include "chk_input.h"

#include <cstdio>
#include <cstdlib>

namespace chkInput {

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

void resetSets() {
  const std::size_t count = static_cast<std::size_t>(n);
  fa.resize(count + 1);
  dep.assign(count + 1, 0);
  for (std::size_t v = 0; v <= count; ++v)
    fa[v] = static_cast<int>(v);
}

void releaseSets() {
  BigVector<int>().swap(fa);
  BigVector<int>().swap(dep);
}

void solve() {
  if (n <= 1) return;  // no edge; also keeps n - 1 from overflowing
  resetSets();
  // The root of the first endpoint's set is always hung under the other's.
  int y = 0;
  int cycleAt = mergeDown(
      n - 1, [](int k) { return k; }, [&y](int, int, int root) { y = root; });
  if (cycleAt != 0) {
    std::fputs("not a tree\n", stderr);
    std::fflush(stderr);
    std::exit(1);
  }
  inputDep = dep[y];
  // Nothing else reads the sets: give their memory back for what follows.
  releaseSets();
}

}  // namespace chkInput
