// The tree rooted at vertex 1, its vertices renumbered: a parent has a
// smaller number than its children, the children of a vertex have
// consecutive numbers, and the edge between v (v >= 2) and par[v]
// is named by v, its lower end. The reference decomposition and the least
// depth both work in these numbers.
#pragma once

#include <cstdint>

#include "big_vector.h"

namespace bfs {

// v's list, in the input's order of the edges, holds adjStart[v + 1] -
// adjStart[v] neighbours: its parent (but for vertex 1) at place
// parentPlace(v), and its children, which have consecutive numbers from
// childStart(v) on, in the other places in order. Nothing more is kept: the
// lists themselves would take twice the memory, at the numbering's peak.
extern BigVector<std::uint32_t> adjStart;
// The first children, kept where the numbering is by runs; breadth first it
// is empty, as the children of the vertices before v took the numbers from
// 2 on: v's first child follows from where its list starts.
extern BigVector<int> firstChild;

// The number of v's first child (or where it would be, for a leaf).
inline int childStart(int v) {
  const auto at = static_cast<std::size_t>(v);
  if (!firstChild.empty()) return firstChild[at];
  return static_cast<int>(static_cast<long long>(adjStart[at]) - v + 4 - (v == 1 ? 1 : 0));
}

// Starts fetching what childStart(v) reads.
inline void prefetchChildStart(int v) {
  const auto at = static_cast<std::size_t>(v);
  if (!firstChild.empty()) {
    __builtin_prefetch(&firstChild[at]);
  } else {
    __builtin_prefetch(&adjStart[at]);
  }
}
// The parent's place in v's list where it is below kFarPlace; otherwise
// kFarPlace, and the place is in farPlaces (v << 32 | place, by v). Vertex
// 1's place is its degree: after all its children.
constexpr std::uint8_t kFarPlace = 255;
extern BigVector<std::uint8_t> nearPlace;
extern BigVector<std::uint64_t> farPlaces;
// par[v]: v's parent (0 for vertex 1).
extern BigVector<int> par;
// label[v]: the input number of vertex v; kept only when asked for.
extern BigVector<int> label;

// The place of v's parent in v's list.
int farPlace(int v);
inline int parentPlace(int v) {
  std::uint8_t place = nearPlace[static_cast<std::size_t>(v)];
  return place != kFarPlace ? place : farPlace(v);
}

// The neighbour at place k of v's list, given the parent's place.
inline int neighbour(int v, std::uint32_t k, int place) {
  int at = static_cast<int>(k);
  if (at == place) return par[static_cast<std::size_t>(v)];
  return childStart(v) + at - (at > place ? 1 : 0);
}

// How number() numbers: its own choice; breadth first; by runs without
// rulers; by runs with a ruler about every 2^shift chain vertices
// (0 <= shift < 32).
constexpr int kChosen = -1;
constexpr int kBreadthFirst = -2;
constexpr int kNoRulers = 64;

// Numbers the tree held in gStart/gList (n >= 2) and releases those lists.
// Either numbering gives a parent a smaller number than its children and
// the children of a vertex consecutive numbers in list order; that is all
// the later passes rely on. Breadth first, or by runs: vertex 1 first, then,
// in the order of their numbers, every vertex not yet handled starts a run
// that goes on down while the vertex reached is a chain vertex (degree 2, or
// all its children but one are leaves) to that one child; each vertex of a
// run gives its children the next numbers. Long chains are cut
// at rulers and walked piece by piece, many at once; the numbers are the
// same whatever the rulers.
//
// With `checkTree` and breadth first, the lists may be any graph of n - 1
// edges: returns whether they are a tree (nothing numbered is to be used
// otherwise). By runs they must be a tree; the result is then true.
bool number(bool keepLabels, int rulerShift = kChosen, bool checkTree = false);

// The numbering number() chooses for the lists held: kBreadthFirst, or by
// runs with rulers every 2^shift (the shift).
int chooseNumbering();

// Releases the lists, keeping par and label; releases the labels; releases
// all.
void releaseLists();
void releaseLabels();
void release();

// bfsOf[u]: the number of the vertex with input number u. Needs the labels.
BigVector<int> numbersByLabel();

// parentOf[u]: the input number of the parent of the vertex with input
// number u (0 for vertex 1). Needs the labels.
BigVector<int> parentsByLabel();

// Values kept per edge in these numbers (by lower end) rearranged by input
// position: out[i] for edge i of X and Y. Needs the labels, or bfsOf (as
// numbersByLabel gives it), and n >= 2.
BigVector<int> byInputEdge(const BigVector<int>& byLowerEnd, const BigVector<int>* bfsOf = nullptr);

}  // namespace bfs
