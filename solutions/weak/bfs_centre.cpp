// Weak: the edges in the order a breadth-first search from a centre of the
// tree (the middle of a longest path) reaches them. A path is cut in its
// middle first, but then each half from its end nearest the centre.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  // A centre: the last vertex left when the leaves are peeled off, layer
  // by layer. Per vertex, its neighbours left: how many, and their numbers
  // xor-ed together, which is the one neighbour's number when one is left.
  struct Left {
    int count, xored;
  };
  std::vector<Left> left(n + 1, {0, 0});
  for (const Edge& edge : edges) {
    ++left[edge.x].count;
    left[edge.x].xored ^= edge.y;
    ++left[edge.y].count;
    left[edge.y].xored ^= edge.x;
  }
  std::vector<int> queue;
  queue.reserve(n);
  for (int v = 1; v <= n; ++v)
    if (left[v].count <= 1) queue.push_back(v);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    int v = queue[head];
    if (left[v].count == 0) continue;  // the last of two
    int u = left[v].xored;
    left[v].count = 0;
    left[u].xored ^= v;
    if (--left[u].count == 1) queue.push_back(u);
  }
  int centre = queue.back();
  std::vector<Left>().swap(left);

  adjacency();
  std::vector<int> order;
  order.reserve(n - 1);
  // Breadth first from the centre, each vertex with the one it was reached from.
  struct Reached {
    int vertex, from;
  };
  std::vector<Reached> reached{{centre, 0}};
  reached.reserve(n);
  for (std::size_t head = 0; head < reached.size(); ++head) {
    Reached at = reached[head];
    for (int k = adjStart[at.vertex]; k < adjStart[at.vertex + 1]; ++k) {
      Arc arc = adj[k];
      if (arc.to == at.from) continue;
      order.push_back(arc.edge);
      reached.push_back({arc.to, at.vertex});
    }
  }
  write(order);
}
