// Weak: the edges in a random order, the same on every run (a fixed seed).
// Deep on long paths: a random order cuts a path of n vertices in about
// 4.3 ln n levels where log2 n suffice.
#include <cstdint>
#include <utility>

#include "tree_io.h"

int main() {
  tree_io::read();
  std::vector<int> order(tree_io::n - 1);
  for (int i = 0; i + 1 < tree_io::n; ++i)
    order[i] = i;
  std::uint64_t state = 20240917;
  auto next = [&state]() {  // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[next() % i]);
  tree_io::write(order);
}
