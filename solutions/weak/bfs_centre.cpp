// Weak: the edges in the order a breadth-first search from a centre of the
// tree (the middle of a longest path) reaches them. A path is cut in its
// middle first, but then each half from its end nearest the centre.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  hang(0);  // from a centre
  childRanges();
  // Breadth first from the centre, each vertex reached by the edge to its
  // parent, the children in the test's order.
  std::vector<int> order, queue{0};
  order.reserve(n - 1);
  queue.reserve(n);
  for (std::size_t head = 0; head < queue.size(); ++head)
    for (int child = first[queue[head]]; child < last[queue[head]]; ++child) {
      order.push_back(upEdge[child]);
      queue.push_back(child);
    }
  write(order);
}
