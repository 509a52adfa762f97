// Weak: the edges in the order a breadth-first search from a centre of the
// tree (the middle of a longest path) reaches them. A path is cut in its
// middle first, but then each half from its end nearest the centre.
#include "tree_io.h"

using namespace tree_io;

// Breadth-first from s: the vertices in the order reached, each with the
// position in this list of the vertex it was reached from (-1 for s);
// order, when given, gets the edges as reached.
struct Reached {
  int vertex, from;
};
std::vector<Reached> search(int s, std::vector<int>* order = nullptr) {
  std::vector<Reached> queue{{s, -1}};
  queue.reserve(n);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    int v = queue[head].vertex;
    int parent = queue[head].from < 0 ? 0 : queue[queue[head].from].vertex;
    for (int k = adjStart[v]; k < adjStart[v + 1]; ++k) {
      Arc arc = adj[k];
      if (arc.to == parent) continue;
      if (order) order->push_back(arc.edge);
      queue.push_back({arc.to, static_cast<int>(head)});
    }
  }
  return queue;
}

int main() {
  read();
  adjacency();
  int a = search(1).back().vertex;  // one end of a longest path
  std::vector<Reached> fromA = search(a);
  std::vector<int> path;  // positions in fromA, from the other end back to a
  for (int at = static_cast<int>(fromA.size()) - 1; at >= 0; at = fromA[at].from)
    path.push_back(at);
  int centre = fromA[path[path.size() / 2]].vertex;
  std::vector<Reached>().swap(fromA);
  std::vector<int> order;
  order.reserve(n - 1);
  search(centre, &order);
  write(order);
}
