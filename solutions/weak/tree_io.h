// Reading a test and writing an answer, for the weak solutions. A test is
// the vertex count n, then n-1 edges as vertex pairs; an answer is an order
// of its edges in the problem's answer form, chosen when compiling:
//   (nothing)          input:   the count, then the edges in the new order
//   -DANSWER_PAIRS     pairs:   the edges in the new order, no count
//   -DANSWER_INDICES   indices: each edge's position (from 1) in the test
// scripts/make-package.sh writes the package's form at the top of each
// solution it copies, with this file pasted in place of its #include.
//
// Speed: the vertex numbers of a test are in no order, so a search that
// follows the tree from vertex to vertex waits on memory at every step. The
// work here is done in passes over arrays whose loads do not wait on one
// another, and the solutions work on the tree renumbered by hang(), where
// a vertex's children are side by side.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tree_io {

// The test: n vertices, edge i (0 <= i < n-1) joins edges[i].x and
// edges[i].y.
struct Edge {
  int x, y;
};
int n = 0;
std::vector<Edge> edges;

// After hang(root): the tree hung from the root, its vertices renumbered
// 0..n-1, the root 0 and each vertex after its parent. Vertex r's parent is
// up[r] and the edge to it upEdge[r] (-1 for the root). Its children are
// side by side, in the test's order of their edges: after childRanges(),
// first[r] up to last[r].
std::vector<int> up, upEdge, first, last;

namespace detail {
char buffer[1 << 16];
std::size_t length = 0, at = 0;

inline int next() {
  if (at == length) {
    length = std::fread(buffer, 1, sizeof buffer, stdin);
    at = 0;
    if (length == 0) return -1;
  }
  return static_cast<unsigned char>(buffer[at++]);
}

inline int number() {
  int c = next();
  while (c >= 0 && (c < '0' || c > '9'))
    c = next();
  int value = 0;
  for (; c >= '0' && c <= '9'; c = next())
    value = value * 10 + (c - '0');
  return value;
}

inline void flush(char* end) {
  std::size_t size = static_cast<std::size_t>(end - buffer);
  if (std::fwrite(buffer, 1, size, stdout) != size) std::exit(1);
}

// Writes value and then end at out; returns the end of what it wrote.
inline char* put(char* out, unsigned value, char end) {
  char digits[12];
  int k = 0;
  do {
    digits[k++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (k > 0)
    *out++ = digits[--k];
  *out++ = end;
  return out;
}
}  // namespace detail

// Reads the test from standard input.
inline void read() {
  n = detail::number();
  if (n < 1) n = 1;
  edges.resize(n - 1);
  for (Edge& edge : edges) {
    edge.x = detail::number();
    edge.y = detail::number();
  }
}

// Hangs the tree from vertex root, or with root 0 from a centre (the middle
// of a longest path), and renumbers it (up and upEdge above).
// Returns the root.
inline int hang(int root) {
  // Leaves are taken off one by one, in turn, never the root; with root 0
  // the last vertex left is the root, a centre. Per vertex, its neighbours
  // left: how many, and their numbers xor-ed together, which is the one
  // neighbour's number, its parent, when one is left.
  std::vector<int> left(n + 2, 0), link(n + 1, 0);
  for (const Edge& edge : edges) {
    ++left[edge.x];
    link[edge.x] ^= edge.y;
    ++left[edge.y];
    link[edge.y] ^= edge.x;
  }
  std::vector<int> taken;  // the vertices in the order they are taken off
  taken.reserve(n + 1);
  for (int v = 1; v <= n; ++v)
    if (left[v] <= 1 && v != root) taken.push_back(v);
  for (std::size_t head = 0; head < taken.size(); ++head) {
    int v = taken[head];
    if (left[v] == 0) break;  // the last vertex, with root 0
    int parent = link[v];
    left[v] = 0;
    link[parent] ^= v;
    if (--left[parent] == 1 && parent != root) taken.push_back(parent);
  }
  if (root == 0) {
    root = taken.back();
    taken.pop_back();
  }
  // link[v] is now v's parent (0 for the root). The new numbers: the root
  // 0, then the children of each vertex side by side, in the test's order of
  // their edges, the vertices taken parents first: the root, then the
  // reverse of the order they were taken off (place[v]). A child's number is
  // one more than its place in the list of every vertex's children sorted
  // so, which is counted without following the tree.
  std::vector<int>& place = left;  // left is all zeros now
  for (std::size_t k = 0; k < taken.size(); ++k)
    place[taken[k]] = n - 1 - static_cast<int>(k);
  place[root] = 0;
  auto childOf = [&link](const Edge& edge) { return link[edge.x] == edge.y ? edge.x : edge.y; };
  std::vector<int> start(n + 1, 0);  // where the children of each place start
  for (const Edge& edge : edges)
    ++start[place[link[childOf(edge)]] + 1];
  for (int k = 1; k <= n; ++k)
    start[k] += start[k - 1];
  std::vector<int>& number = taken;  // each vertex's new number
  number.assign(n + 1, 0);
  up.assign(n, -1);
  upEdge.assign(n, -1);
  for (int i = 0; i + 1 < n; ++i) {
    int child = childOf(edges[i]), r = 1 + start[place[link[child]]]++;
    number[child] = r;
    up[r] = link[child];  // a vertex's old number, until each has its new one
    upEdge[r] = i;
  }
  for (int r = 1; r < n; ++r)
    up[r] = number[up[r]];
  first.swap(start);  // their memory, for childRanges()
  last.swap(left);
  return root;
}

// After hang(): first[r] and last[r] for each vertex r.
inline void childRanges() {
  first.assign(n, 0);
  last.assign(n, 0);
  for (int r = 1; r < n; ++r) {
    if (up[r] != up[r - 1]) first[up[r]] = r;
    last[up[r]] = r + 1;
  }
}

// Writes the edges in the given order (each edge once) as the answer.
inline void write(const std::vector<int>& order) {
  using detail::put;
  char* out = detail::buffer;
  char* const full = detail::buffer + sizeof detail::buffer - 32;
#if defined(ANSWER_INDICES)
  for (int e : order) {
    if (out > full) detail::flush(out), out = detail::buffer;
    out = put(out, static_cast<unsigned>(e + 1), '\n');
  }
#else
#if !defined(ANSWER_PAIRS)
  out = put(out, static_cast<unsigned>(n), '\n');
#endif
  // The edges gathered a block at a time, in a pass of their own: the loads
  // from all over edges then overlap, where between the digits they would
  // not.
  Edge listed[1024];
  for (std::size_t from = 0; from < order.size(); from += 1024) {
    std::size_t count = std::min<std::size_t>(1024, order.size() - from);
    for (std::size_t i = 0; i < count; ++i)
      listed[i] = edges[order[from + i]];
    for (std::size_t i = 0; i < count; ++i) {
      if (out > full) detail::flush(out), out = detail::buffer;
      out = put(out, static_cast<unsigned>(listed[i].x), ' ');
      out = put(out, static_cast<unsigned>(listed[i].y), '\n');
    }
  }
#endif
  detail::flush(out);
  if (std::fflush(stdout) != 0) std::exit(1);
}

}  // namespace tree_io
