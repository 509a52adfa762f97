// Weak: centroid decomposition on vertices. In each part, every edge of a
// centroid vertex in turn, then each part left the same way. Cutting the
// edges of one vertex one by one costs a level each, so a centroid of high
// degree (a spider's body, a star of stars) makes it deep.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  adjacency();
  // The vertices renumbered 0..n-1 breadth first from vertex 1: the
  // children of a vertex get consecutive numbers, and so do its
  // descendants at each depth, so that the parts searched below lie close
  // together in memory.
  std::vector<int> rank(n + 1, -1), byRank{1};
  byRank.reserve(n);
  rank[1] = 0;
  for (std::size_t head = 0; head < byRank.size(); ++head) {
    int v = byRank[head];
    for (int k = adjStart[v]; k < adjStart[v + 1]; ++k)
      if (rank[adj[k].to] < 0) {
        rank[adj[k].to] = static_cast<int>(byRank.size());
        byRank.push_back(adj[k].to);
      }
  }
  std::vector<int> start(n + 1, 0);
  std::vector<Arc> arcs(adj.size());
  for (int r = 0; r < n; ++r) {
    int v = byRank[r];
    start[r + 1] = start[r] + (adjStart[v + 1] - adjStart[v]);
    for (int k = adjStart[v]; k < adjStart[v + 1]; ++k)
      arcs[start[r] + (k - adjStart[v])] = {rank[adj[k].to], adj[k].edge};
  }

  std::vector<int> order;
  order.reserve(n - 1);
  std::vector<char> removed(n, 0);
  std::vector<int> parent(n, -1), size(n, 0), part;
  part.reserve(n);
  std::vector<int> starts{0};  // one vertex of each part still to cut, level by level
  for (std::size_t next = 0; next < starts.size(); ++next) {
    // The part's vertices, breadth first from its start.
    part.assign(1, starts[next]);
    parent[starts[next]] = -1;
    for (std::size_t head = 0; head < part.size(); ++head) {
      int v = part[head];
      size[v] = 1;
      for (int k = start[v]; k < start[v + 1]; ++k) {
        int u = arcs[k].to;
        if (u == parent[v] || removed[u]) continue;
        parent[u] = v;
        part.push_back(u);
      }
    }
    // Subtree sizes from the leaves up; the centroid is the first vertex,
    // deepest first, whose subtree holds at least half the part.
    int total = static_cast<int>(part.size()), centroid = part[0];
    for (std::size_t i = part.size(); i-- > 1;) {
      int v = part[i];
      if (2 * size[v] >= total) {
        centroid = v;
        break;
      }
      size[parent[v]] += size[v];
    }
    removed[centroid] = 1;
    for (int k = start[centroid]; k < start[centroid + 1]; ++k) {
      if (removed[arcs[k].to]) continue;
      order.push_back(arcs[k].edge);
      starts.push_back(arcs[k].to);
    }
  }
  write(order);
}
