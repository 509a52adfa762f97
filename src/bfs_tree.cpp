#include "bfs_tree.h"

#include <algorithm>

#include "checker.h"

namespace bfs {

BigVector<std::uint32_t> adjStart;
BigVector<int> adj;
BigVector<int> par;
BigVector<int> label;

// One pass numbers the vertices and copies the lists: a vertex's list is
// written when it is reached, and its unnumbered neighbours take the next
// numbers in list order.
void number(bool keepLabels) {
  const std::size_t count = static_cast<std::size_t>(n);
  adjStart.assign(count + 2, 0);
  adj.resize(gList.size());
  par.assign(count + 1, 0);
  label.assign(count + 1, 0);
  label[1] = 1;
  std::size_t next = 2;
  std::uint32_t to = 0;
  for (std::size_t v = 1; v <= count; ++v) {
    // Where the queue runs ahead (bushy trees), fetch the lists of the
    // vertices a few places on: in input numbers they lie anywhere.
    if (v + 16 < next) __builtin_prefetch(&gStart[label[v + 16]]);
    if (v + 8 < next) __builtin_prefetch(&gList[gStart[label[v + 8]]]);
    int u = label[v];
    int from = label[par[v]];  // label[0] is 0, no vertex
    for (std::uint32_t k = gStart[u]; k < gStart[u + 1]; ++k) {
      int w = gList[k];
      if (w == from) {
        adj[to++] = par[v];
      } else {
        label[next] = w;
        par[next] = static_cast<int>(v);
        adj[to++] = static_cast<int>(next++);
      }
    }
    adjStart[v + 1] = to;
  }
  if (!keepLabels) BigVector<int>().swap(label);
  // Nothing reads the lists in input numbers after this.
  BigVector<int>().swap(gList);
  BigVector<std::uint32_t>().swap(gStart);
}

void releaseLabels() {
  BigVector<int>().swap(label);
}

void release() {
  releaseLists();
  releaseLabels();
  BigVector<int>().swap(par);
}

void releaseLists() {
  BigVector<std::uint32_t>().swap(adjStart);
  BigVector<int>().swap(adj);
}

BigVector<int> numbersByLabel() {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<int> bfsOf(count + 1, 0);
  for (std::size_t v = 1; v <= count; ++v)
    bfsOf[label[v]] = static_cast<int>(v);
  return bfsOf;
}

BigVector<int> byInputEdge(const BigVector<int>& byLowerEnd) {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<int> bfsOf = numbersByLabel();
  BigVector<int> out(count, 0);
  for (std::size_t i = 1; i < count; ++i) {
    // Of an edge's two ends, the child has the larger number.
    out[i] = byLowerEnd[std::max(bfsOf[X[i]], bfsOf[Y[i]])];
  }
  return out;
}

}  // namespace bfs
