#include "chk_input.h"

#include <algorithm>
#include <cstdint>

#include "checker.h"
#include "failure.h"

namespace chkInput {

void notATree() {
  failWith(1, "not a tree");
}

namespace {

// mergeAll with the sets' entries of type Entry: a vertex's parent in its
// set (>= 0), or, at a root, ~(depth << 6 | rank). 32 bits hold that for
// fewer than 2^25 vertices, and half the bytes keep more of the sets in the
// caches.
template <class Entry>
int mergeWith(const BigVector<int>& xs, const BigVector<int>& ys, int last, int& depth) {
  BigVector<Entry> set(static_cast<std::size_t>(n) + 1, -1);
  auto find = [&set](Entry x) {
    return findRoot(x, [&set](Entry v) -> Entry& { return set[static_cast<std::size_t>(v)]; });
  };
  Entry root = 0;
  // The endpoints lie anywhere in the sets: their entries are fetched ahead.
  // Where the sets outgrow the caches, further ahead, and the parents of
  // those fetched before too (most often roots); below that, the extra
  // loads cost more than they save.
  const bool large = n >= (1 << 20);
  const int ahead = large ? 32 : 8;
  for (int k = last; k >= 1; --k) {
    if (k > ahead) {
      __builtin_prefetch(&set[xs[k - ahead]]);
      __builtin_prefetch(&set[ys[k - ahead]]);
    }
    if (large && k > 16) {
      Entry px = set[xs[k - 16]];
      Entry py = set[ys[k - 16]];
      if (px >= 0) __builtin_prefetch(&set[static_cast<std::size_t>(px)]);
      if (py >= 0) __builtin_prefetch(&set[static_cast<std::size_t>(py)]);
    }
    Entry x = find(xs[k]);
    Entry y = find(ys[k]);
    if (x == y) return k;
    Entry a = ~set[x];
    Entry b = ~set[y];
    Entry merged = static_cast<Entry>((std::max(a >> 6, b >> 6) + 1) << 6);
    if ((a & 63) > (b & 63)) std::swap(x, y), std::swap(a, b);
    // Now x's rank is at most y's: x goes under y.
    set[x] = y;
    set[y] = ~(merged | ((b & 63) + ((a & 63) == (b & 63))));
    root = y;
  }
  depth = static_cast<int>(~set[root] >> 6);
  return 0;
}

}  // namespace

int mergeAll(const BigVector<int>& xs, const BigVector<int>& ys, int last, int& depth) {
  depth = 0;
  if (last < 1) return 0;
  // One entry a vertex, so that a find's step and a root's depth cost one
  // memory access. Linking by rank with path halving keeps the walks short,
  // whatever the order: with the root always taken from the second
  // endpoint, a deep order made them several steps long.
  if (n < (1 << 25)) return mergeWith<std::int32_t>(xs, ys, last, depth);
  return mergeWith<std::int64_t>(xs, ys, last, depth);
}

bool hasCycle(const BigVector<int>& xs, const BigVector<int>& ys, int last, int count) {
  if (last < 1) return false;
  // Every entry is touched: its pages are taken at once. The endpoints'
  // entries are fetched ahead.
  Sets sets(count, true);
  constexpr int kAhead = 16;
  for (int k = 1; k <= last; ++k) {
    if (k + kAhead <= last) {
      sets.prefetch(xs[k + kAhead]);
      sets.prefetch(ys[k + kAhead]);
    }
    if (!sets.join(xs[k], ys[k])) return true;
  }
  return false;
}

void solve() {
  if (n <= 1) return;  // no edge; also keeps n - 1 from overflowing
  if (mergeAll(X, Y, n - 1, inputDep) != 0) notATree();
}

}  // namespace chkInput
