// Weak: the edges in the order a depth-first search from vertex 1 reaches
// them. Each cut takes one edge off the top of the search, so a path is cut
// from one end, one vertex at a time.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  hang(1);
  // The search reaches the vertices in preorder, each by the edge to its
  // parent, the children in the test's order. A vertex's place: just after
  // its parent if it is the first child, else just after the subtree of
  // the child before it (the vertex numbered one less).
  std::vector<int> size(n, 1), place(n, 0);
  for (int r = n - 1; r > 0; --r)
    size[up[r]] += size[r];
  std::vector<int> order(n - 1);
  for (int r = 1; r < n; ++r) {
    place[r] = up[r] != up[r - 1] ? place[up[r]] + 1 : place[r - 1] + size[r - 1];
    order[place[r] - 1] = upEdge[r];
  }
  write(order);
}
