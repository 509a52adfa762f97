// Weak: centroid decomposition on vertices. In each part, every edge of a
// centroid vertex in turn, then each part left the same way. Cutting the
// edges of one vertex one by one costs a level each, so a centroid of high
// degree (a spider's body, a star of stars) makes it deep.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  adjacency();
  // The tree rooted at vertex 1, its vertices renumbered 0..n-1 breadth
  // first: a parent before its children, the children of a vertex
  // consecutive (children[v] up to children[v + 1]).
  std::vector<int> rank(n + 1, -1), byRank{1}, parent(n, -1), children(n + 1, 1);
  byRank.reserve(n);
  rank[1] = 0;
  for (std::size_t head = 0; head < byRank.size(); ++head) {
    int v = byRank[head];
    children[head] = static_cast<int>(byRank.size());
    for (int k = adjStart[v]; k < adjStart[v + 1]; ++k)
      if (rank[adj[k].to] < 0) {
        rank[adj[k].to] = static_cast<int>(byRank.size());
        parent[byRank.size()] = static_cast<int>(head);
        byRank.push_back(adj[k].to);
      }
  }
  children[n] = n;
  // size[v]: the vertices of v's subtree still in v's part.
  std::vector<int> size(n, 1);
  for (int v = n - 1; v > 0; --v)
    size[parent[v]] += size[v];

  // Each part is known by its top vertex, the nearest to vertex 1, level
  // by level. Its centroid is found walking down from the top into the
  // child that holds more than half the part.
  std::vector<int> order;
  order.reserve(n - 1);
  std::vector<char> removed(n, 0);
  std::vector<int> tops{0};
  for (std::size_t next = 0; next < tops.size(); ++next) {
    int top = tops[next], total = size[top], centroid = top;
    for (bool down = true; down;) {
      down = false;
      for (int child = children[centroid]; child < children[centroid + 1]; ++child)
        if (!removed[child] && 2 * size[child] > total) {
          centroid = child;
          down = true;
          break;
        }
    }
    removed[centroid] = 1;
    // The part above the centroid keeps its top and loses the centroid's
    // subtree.
    if (centroid != top)
      for (int v = parent[centroid];; v = parent[v]) {
        size[v] -= size[centroid];
        if (v == top) break;
      }
    int v = byRank[centroid];
    for (int k = adjStart[v]; k < adjStart[v + 1]; ++k) {
      int u = rank[adj[k].to];
      if (removed[u]) continue;
      order.push_back(adj[k].edge);
      tops.push_back(u == parent[centroid] ? top : u);
    }
  }
  write(order);
}
