// The reference strategy, defined by a search: in a part with tot vertices
// and a start vertex s, a depth-first search from s (neighbours in
// adjacency-list order) judges every edge right after the subtree below it,
// and the first edge whose larger half is smallest is cut. The half on the
// far side is then handled with the far endpoint as its start, the other half
// with the near endpoint. Searching every part afresh that way is quadratic;
// this file gets the very same cuts in O(n log n) from these facts:
//
// 1. Every edge with the smallest larger half touches a centroid c of the
//    part (a vertex whose largest component, once c is removed, has at most
//    tot/2 vertices) and joins c to one of its largest components. Any other
//    edge lies inside some component C of c and leaves more than tot - |C|.
// 2. The search from s judges c's edges to its children in c's list order,
//    and the edge to its parent (towards s) after all of them. So the cut is
//    the first neighbour of c in list order, other than the parent, whose
//    component is a largest one; failing that, the parent.
// 3. The half that holds c starts at c; the other half starts at c's
//    neighbour and has at most tot/2 vertices.
// 4. While c stays a centroid of the half it is in, its other components
//    keep their sizes, and as c is now the start (no parent), the next cut
//    takes the next largest component in plain list order. When c stops being
//    a centroid, the half left is smaller than twice the piece just cut off.
//
// So each part is cut at its centroid, repeatedly, with the components taken
// largest first. A piece below c (in the latest search) is already searched:
// it is a subtree with its sizes known. Only a piece on c's parent side, and
// the half left when c stops being a centroid, are searched again. A vertex
// is in such a search O(log n) times, as each one covers at most 2/3 of the
// part it comes from.
//
// The vertices are renumbered once in depth-first preorder from vertex 1,
// with every list kept in its order, which keeps the searches' memory
// accesses close together. In that numbering, of the two endpoints of an edge
// the one farther from vertex 1 has the larger number, and names the edge.
#include "conquer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "checker.h"

namespace conquer {

namespace {

// The tree in preorder numbers: v's neighbours are adj[adjStart[v]] up to
// adj[adjStart[v + 1]], in the input's order.
std::vector<std::uint32_t> adjStart;
std::vector<int> adj;
// cut[v]: the edge between v and the endpoint with the smaller number is cut.
std::vector<char> cut;

// The latest search through each vertex: the vertex it was reached from
// (0 for a start), the size of its subtree, and its child with the largest
// subtree (0 for none). sz[0] stays 0.
std::vector<int> par;
std::vector<int> sz;
std::vector<int> heavy;
std::vector<int> queue;

// The centroid's components, in the order getroot decides: key and vertex.
// A key sorts by size, largest first, then by position in the list.
std::vector<std::uint64_t> comps;
std::vector<int> compVertex;

inline int compSize(std::uint64_t key) {
  return INT_MAX - static_cast<int>(key >> 32);
}
inline int compOf(std::uint64_t key) {
  return compVertex[static_cast<std::uint32_t>(key)];
}

inline bool isCut(int u, int w) {
  return cut[static_cast<std::size_t>(std::max(u, w))] != 0;
}

// A part still to be handled: start vertex, size, nesting level, and whether
// par, sz and heavy already describe it as rooted at its start.
struct Part {
  int start;
  int size;
  int level;
  bool searched;
};
std::vector<Part> todo;

// Numbers the vertices in depth-first preorder from vertex 1, copies the
// adjacency lists in that numbering, and roots the whole tree at vertex 1.
void renumber() {
  const std::size_t count = static_cast<std::size_t>(n);
  std::vector<int> newId(count + 1, 0);
  std::vector<int> up(count + 1, 0);  // depth-first parent, input numbers
  {
    std::vector<std::uint32_t> cursor(gStart.begin(), gStart.begin() + count + 1);
    int next = 1;
    int u = 1;
    newId[1] = next++;
    for (;;) {
      if (cursor[u] < gStart[u + 1]) {
        int w = gList[cursor[u]++];
        if (w == up[u]) continue;
        up[w] = u;
        newId[w] = next++;
        u = w;
      } else if (u == 1) {
        break;
      } else {
        u = up[u];
      }
    }
  }
  adjStart.assign(count + 2, 0);
  for (std::size_t v = 1; v <= count; ++v)
    adjStart[static_cast<std::size_t>(newId[v]) + 1] = gStart[v + 1] - gStart[v];
  for (std::size_t v = 1; v <= count + 1; ++v)
    adjStart[v] += adjStart[v - 1];
  adj.resize(gList.size());
  par.assign(count + 1, 0);
  for (std::size_t v = 1; v <= count; ++v) {
    std::uint32_t to = adjStart[newId[v]];
    for (std::uint32_t k = gStart[v]; k < gStart[v + 1]; ++k)
      adj[to++] = newId[gList[k]];
    par[newId[v]] = newId[up[v]];
  }
  // The searches below read only the copy.
  std::vector<int>().swap(gList);
  std::vector<std::uint32_t>().swap(gStart);
  std::vector<int>().swap(up);
  std::vector<int>().swap(newId);

  // In preorder every vertex comes after its parent: one backward pass sizes
  // all subtrees of the tree rooted at vertex 1.
  sz.assign(count + 1, 1);
  heavy.assign(count + 1, 0);
  sz[0] = 0;
  for (std::size_t v = count; v >= 2; --v) {
    int p = par[v];
    sz[p] += sz[v];
    if (sz[v] > sz[heavy[p]]) heavy[p] = static_cast<int>(v);
  }
  cut.assign(count + 1, 0);
  queue.resize(count);
}

}  // namespace

int Ea;
int Eb;

void search(int s, int f) {
  par[s] = f;
  sz[s] = 1;
  heavy[s] = 0;
  queue[0] = s;
  std::size_t tail = 1;
  for (std::size_t head = 0; head < tail; ++head) {
    int u = queue[head];
    int from = par[u];
    for (std::uint32_t k = adjStart[u]; k < adjStart[u + 1]; ++k) {
      int w = adj[k];
      if (w == from || isCut(u, w)) continue;
      par[w] = u;
      sz[w] = 1;
      heavy[w] = 0;
      queue[tail++] = w;
    }
  }
  for (std::size_t i = tail - 1; i > 0; --i) {
    int u = queue[i];
    int p = par[u];
    sz[p] += sz[u];
    if (sz[u] > sz[heavy[p]]) heavy[p] = u;
  }
}

int getroot(int s, int tot) {
  // Down from s towards the one side that holds more than half, if any.
  int c = s;
  while (heavy[c] != 0 && 2LL * sz[heavy[c]] > tot)
    c = heavy[c];
  int parent = c == s ? 0 : par[c];
  comps.clear();
  compVertex.clear();
  for (std::uint32_t k = adjStart[c]; k < adjStart[c + 1]; ++k) {
    int w = adj[k];
    if (isCut(c, w)) continue;
    int size = w == parent ? tot - sz[c] : sz[w];
    comps.push_back(static_cast<std::uint64_t>(INT_MAX - size) << 32 | compVertex.size());
    compVertex.push_back(w);
  }
  if (!std::is_sorted(comps.begin(), comps.end())) std::sort(comps.begin(), comps.end());
  // The parent's edge is judged after all child edges: on a tie for the
  // largest component, the first cut takes a child.
  if (parent != 0 && comps.size() > 1 && compOf(comps[0]) == parent &&
      compSize(comps[1]) == compSize(comps[0])) {
    std::swap(comps[0], comps[1]);
  }
  int first = compOf(comps[0]);
  Ea = first == parent ? parent : c;
  Eb = first == parent ? c : first;
  return c;
}

void partation(int s, int tot, int level) {
  for (;;) {
    if (tot <= 1) return;  // a single vertex: no edge, depth 0
    int c = getroot(s, tot);
    int parent = c == s ? 0 : par[c];
    int rest = tot;
    std::size_t j = 0;
    for (; j < comps.size(); ++j) {
      int size = compSize(comps[j]);
      if (j > 0 && 2LL * size > rest) break;  // c is no longer a centroid
      int w = compOf(comps[j]);
      cut[static_cast<std::size_t>(std::max(c, w))] = 1;
      rest -= size;
      int pieceLevel = level + static_cast<int>(j) + 1;
      stdDep = std::max(stdDep, pieceLevel);
      // A piece below c keeps its sizes; the parent's side is rooted anew.
      if (size > 1) todo.push_back({w, size, pieceLevel, w != parent});
    }
    if (j == comps.size()) return;  // c is left alone
    // What is left starts at c. Below c nothing changed; the parent's side,
    // if still attached, is rooted again from c.
    if (parent != 0 && !isCut(c, parent)) search(parent, c);
    par[c] = 0;
    sz[c] = rest;
    heavy[c] = compOf(comps[j]);
    s = c;
    tot = rest;
    level += static_cast<int>(j);
  }
}

void solve() {
  if (n <= 1) return;
  renumber();
  todo.push_back({1, n, 0, true});
  while (!todo.empty()) {
    Part part = todo.back();
    todo.pop_back();
    if (!part.searched) search(part.start, 0);
    partation(part.start, part.size, part.level);
  }
}

}  // namespace conquer
