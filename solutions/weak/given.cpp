// Weak: the edges in the order the test lists them. Its depth is whatever
// the test's order gives: deep on a path listed from one end.
#include "tree_io.h"

int main() {
  tree_io::read();
  std::vector<int> order(tree_io::n - 1);
  for (int i = 0; i + 1 < tree_io::n; ++i)
    order[i] = i;
  tree_io::write(order);
}
