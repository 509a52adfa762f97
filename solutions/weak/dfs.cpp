// Weak: the edges in the order a depth-first search from vertex 1 reaches
// them. Each cut takes one edge off the top of the search, so a path is cut
// from one end, one vertex at a time.
#include "tree_io.h"

int main() {
  using namespace tree_io;
  read();
  adjacency();
  std::vector<int> order;
  order.reserve(n - 1);
  // The search's stack: per vertex on it, its arcs still to follow and the
  // edge it was reached by.
  struct Frame {
    int next, end, from;
  };
  std::vector<Frame> stack{{adjStart[1], adjStart[2], -1}};
  stack.reserve(n);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.end) {
      stack.pop_back();
      continue;
    }
    Arc arc = adj[top.next++];
    if (arc.edge == top.from) continue;
    order.push_back(arc.edge);
    stack.push_back({adjStart[arc.to], adjStart[arc.to + 1], arc.edge});
  }
  write(order);
}
