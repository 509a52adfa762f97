// Reading a test and writing an answer, for the weak solutions. A test is
// the vertex count n, then n-1 edges as vertex pairs; an answer is an order
// of its edges in the problem's answer form, chosen when compiling:
//   (nothing)          input:   the count, then the edges in the new order
//   -DANSWER_PAIRS     pairs:   the edges in the new order, no count
//   -DANSWER_INDICES   indices: each edge's position (from 1) in the test
// scripts/make-package.sh writes the package's form at the top of each
// solution it copies, with this file pasted in place of its #include.
#pragma once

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
// The way from a vertex to a neighbour: the neighbour and the edge.
struct Arc {
  int to, edge;
};
// After adjacency(): the arcs of v are adj[adjStart[v]] up to
// adj[adjStart[v + 1]], in the test's order of the edges.
std::vector<int> adjStart;
std::vector<Arc> adj;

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

inline void flush() {
  if (std::fwrite(buffer, 1, length, stdout) != length) std::exit(1);
  length = 0;
}

inline void put(unsigned value, char end) {
  if (length + 12 > sizeof buffer) flush();
  char digits[12];
  int k = 0;
  do {
    digits[k++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (k > 0)
    buffer[length++] = digits[--k];
  buffer[length++] = end;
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

// Builds the adjacency lists of the test read.
inline void adjacency() {
  adjStart.assign(n + 2, 0);
  for (const Edge& edge : edges) {
    ++adjStart[edge.x];
    ++adjStart[edge.y];
  }
  for (int v = 1; v <= n + 1; ++v)
    adjStart[v] += adjStart[v - 1];
  // adjStart[v] is now where v's arcs end: filled from the last edge back.
  adj.resize(2 * (n - 1));
  for (int i = n - 2; i >= 0; --i) {
    adj[--adjStart[edges[i].y]] = {edges[i].x, i};
    adj[--adjStart[edges[i].x]] = {edges[i].y, i};
  }
}

// Writes the edges in the given order (each edge once) as the answer.
inline void write(const std::vector<int>& order) {
  detail::length = 0;
#if defined(ANSWER_INDICES)
  for (int e : order)
    detail::put(static_cast<unsigned>(e + 1), '\n');
#else
#if !defined(ANSWER_PAIRS)
  detail::put(static_cast<unsigned>(n), '\n');
#endif
  for (int e : order) {
    detail::put(static_cast<unsigned>(edges[e].x), ' ');
    detail::put(static_cast<unsigned>(edges[e].y), '\n');
  }
#endif
  detail::flush();
  if (std::fflush(stdout) != 0) std::exit(1);
}

}  // namespace tree_io
