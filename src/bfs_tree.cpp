#include "bfs_tree.h"

#include <algorithm>
#include <climits>

#include "checker.h"

namespace bfs {

BigVector<std::uint32_t> adjStart;
BigVector<int> adj;
BigVector<int> par;
BigVector<int> label;

namespace {

// e[u] while numbering: kBranch for vertex 1 and every vertex whose degree
// is not 2; kBranch | i (i >= 1) for a ruler, a vertex of degree 2 that
// keeps the i-th entry of the ruler table; and for any other vertex of
// degree 2, the exclusive or of its two neighbours, so that a walk along a
// chain steps from cur to (e[cur] & kNeighbours) ^ prev with one memory
// access a vertex, and kLowFirst when the lower of the two comes first in
// its list. The runs need n < 2^30.
constexpr int kBranch = INT_MIN;
constexpr int kLowFirst = 1 << 30;
constexpr int kNeighbours = kLowFirst - 1;

// label[v] after the walks fill a piece: kFilled for a vertex inside it
// (other than its first), whose neighbours are v - 1, its parent, and
// v + 1, its child; kParentFirst when the parent comes first in its list.
constexpr int kFilled = INT_MIN;
constexpr int kParentFirst = 1 << 30;

// A ruler's entry: the vertex; its two neighbours in list order; for each
// direction (kEnd fields each) the vertex where a walk from the ruler stops
// (the next ruler or a vertex of another degree), the vertex before that,
// the number of steps and the stop's e[] (so that a run jumping from ruler to
// ruler reads the table only); then the direction that turns out to lead
// away from vertex 1, and the number of the ruler's first vertex that way.
constexpr int kEnd = 4;
enum RulerField { kVertex, kNb0, kEnd0 = kNb0 + 2, kDown = kEnd0 + 2 * kEnd, kStart, kFields };

// Walks the chains from every ruler in both directions, kWalks walks
// interleaved: each step's access is fetched a whole round ahead, so that
// that many are in flight at once.
constexpr int kWalks = 32;

void walkFromRulers(const int* e, int* table, int rulers) {
  struct Walk {
    int job;  // ruler * 2 + direction
    int prev;
    int cur;
    int steps;
  };
  Walk walks[kWalks];
  int active = 0;
  int jobs = 2 * rulers;
  int nextJob = 0;
  auto start = [&](Walk& w) {
    int* r = table + static_cast<std::size_t>(nextJob / 2) * kFields;
    w = {nextJob, r[kVertex], r[kNb0 + nextJob % 2], 1};
    __builtin_prefetch(&e[w.cur]);
    ++nextJob;
  };
  while (active < kWalks && nextJob < jobs)
    start(walks[active++]);
  while (active > 0) {
    for (int k = 0; k < active;) {
      Walk& w = walks[k];
      int code = e[w.cur];
      if (code >= 0) {
        int next = (code & kNeighbours) ^ w.prev;
        w.prev = w.cur;
        w.cur = next;
        ++w.steps;
        __builtin_prefetch(&e[next]);
        ++k;
        continue;
      }
      int* r = table + static_cast<std::size_t>(w.job / 2) * kFields + kEnd0 + kEnd * (w.job % 2);
      r[0] = w.cur;
      r[1] = w.prev;
      r[2] = w.steps;
      r[3] = code;
      if (nextJob < jobs) {
        start(w);
        ++k;
      } else {
        w = walks[--active];
      }
    }
  }
}

// Numbers the vertices between each ruler and the end of its walk away from
// vertex 1, which the numbering skipped: they follow the ruler's number one
// by one, and all but the first are marked kFilled. The lists of the others
// read the numbers of the first two and the last only. Interleaved as the
// walks above.
void fillFromRulers(const int* e, const int* table, int rulers, int* num, int* label) {
  struct Walk {
    int prev;
    int cur;
    int number;
    int last;    // the number after the piece's last vertex
    int mark;    // -1 (every bit), or 0 for the piece's first vertex
    int second;  // the number of the piece's second vertex
  };
  Walk walks[kWalks];
  int active = 0;
  int nextRuler = 0;
  auto start = [&](Walk& w) {
    for (; nextRuler < rulers; ++nextRuler) {
      const int* r = table + static_cast<std::size_t>(nextRuler) * kFields;
      int down = r[kDown];
      int steps = r[kEnd0 + kEnd * down + 2];
      if (steps <= 1) continue;  // nothing between
      w = {r[kVertex], r[kNb0 + down], r[kStart], r[kStart] + steps - 1, 0, r[kStart] + 1};
      __builtin_prefetch(&e[w.cur]);
      ++nextRuler;
      return true;
    }
    return false;
  };
  while (active < kWalks && start(walks[active]))
    ++active;
  while (active > 0) {
    for (int k = 0; k < active;) {
      Walk& w = walks[k];
      int code = e[w.cur];
      int next = (code & kNeighbours) ^ w.prev;
      bool parentFirst = ((code & kLowFirst) != 0) == (w.prev < next);
      if (w.number <= w.second || w.number + 1 == w.last) num[w.cur] = w.number;
      label[w.number] = w.cur | (w.mark & (parentFirst ? kFilled | kParentFirst : kFilled));
      w.mark = -1;
      if (++w.number < w.last) {
        w.prev = w.cur;
        w.cur = next;
        __builtin_prefetch(&e[next]);
        ++k;
      } else if (start(w)) {
        ++k;
      } else {
        w = walks[--active];
      }
    }
  }
}

// Breadth-first: one pass numbers the vertices and copies the lists: a
// vertex's list is written when it is reached, and its unnumbered neighbours
// take the next numbers in list order.
void numberBreadthFirst() {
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
}

void numberByRuns(int rulerShift) {
  const std::size_t count = static_cast<std::size_t>(n);
  // Scratch until the lists are built: e[] at the front of adj, the ruler
  // table after it, and each vertex's parent by number (needed for the
  // vertices whose parent has other children) in adjStart.
  adj.assign(std::max(gList.size(), 2 * count + 2), 0);
  adjStart.assign(count + 2, 0);
  int* e = adj.data();
  int* table = adj.data() + count + 1;
  int* up = reinterpret_cast<int*>(adjStart.data());
  const int capacity = static_cast<int>((adj.size() - count - 1) / kFields);
  int rulers = 0;
  for (std::size_t u = 1; u <= count; ++u) {
    std::uint32_t at = gStart[u];
    if (u == 1 || gStart[u + 1] - at != 2) {
      e[u] = kBranch;
      continue;
    }
    // A ruler about every 2^rulerShift vertices of degree 2, scattered by
    // a hash of the vertex.
    auto hash = static_cast<std::uint32_t>(u) * 2654435761u;
    if (rulerShift != kNoRulers && rulers < capacity &&
        (rulerShift == 0 || hash >> (32 - rulerShift) == 0)) {
      int* r = table + static_cast<std::size_t>(rulers) * kFields;
      r[kVertex] = static_cast<int>(u);
      r[kNb0] = gList[at];
      r[kNb0 + 1] = gList[at + 1];
      e[u] = kBranch | ++rulers;
      continue;
    }
    e[u] = (gList[at] ^ gList[at + 1]) | (gList[at] < gList[at + 1] ? kLowFirst : 0);
  }
  walkFromRulers(e, table, rulers);

  // The numbering: vertex 1 first; then, taking the vertices in the order of
  // their numbers, each vertex not yet handled starts a run: the vertex, then
  // while the last one has degree 2 (one child), that child. Every vertex of
  // the run numbers its children, in list order, with the next numbers. A
  // run steps from ruler to ruler over the walks above, leaving the numbers
  // between to be filled afterwards; a vertex a run has handled is marked
  // with its label negated (or left 0 until filled).
  BigVector<int> num(count + 1, 0);
  label.assign(count + 1, 0);
  num[1] = 1;
  label[1] = 1;
  int next = 2;
  for (std::size_t v = 1; v <= count; ++v) {
    if (label[v] <= 0) {
      label[v] = -label[v];
      continue;
    }
    // Where the numbers run ahead (bushy trees), fetch the entries and the
    // lists of the vertices a few places on: in input numbers they lie
    // anywhere.
    if (v + 32 < static_cast<std::size_t>(next) && label[v + 32] > 0) {
      __builtin_prefetch(&e[label[v + 32]]);
      __builtin_prefetch(&gStart[label[v + 32]]);
    }
    if (v + 16 < static_cast<std::size_t>(next) && label[v + 16] > 0)
      __builtin_prefetch(&gList[gStart[label[v + 16]]]);
    int cur = label[v];
    int from = v == 1 ? 0 : label[up[v]];
    int at = static_cast<int>(v);
    int known = 0;  // e[cur] when a jump brought it along (never 0)
    for (;;) {
      int code = known != 0 ? known : e[cur];
      known = 0;
      if (code >= 0) {
        // Degree 2: its one child next.
        int child = (code & kNeighbours) ^ from;
        num[child] = next;
        label[next] = -child;
        from = cur;
        cur = child;
        at = next++;
        continue;
      }
      if (code != kBranch) {
        // A ruler: on to the end of its walk away from from.
        int* r = table + static_cast<std::size_t>(code & INT_MAX) * kFields - kFields;
        int down = r[kNb0] == from ? 1 : 0;
        const int* walk = r + kEnd0 + kEnd * down;
        r[kDown] = down;
        r[kStart] = next;
        at = next + walk[2] - 1;
        next += walk[2];
        cur = walk[0];
        from = walk[1];
        known = walk[3];
        if (known != kBranch) {
          __builtin_prefetch(table + static_cast<std::size_t>(known & INT_MAX) * kFields - kFields);
        }
        num[cur] = at;
        label[at] = -cur;
        continue;
      }
      // Any other degree: its children, then the run ends.
      for (std::uint32_t k = gStart[cur]; k < gStart[cur + 1]; ++k) {
        int w = gList[k];
        if (w == from) continue;
        num[w] = next;
        label[next] = w;
        up[next++] = at;
      }
      break;
    }
  }
  fillFromRulers(e, table, rulers, num.data(), label.data());

  // The lists in the new numbers, in the same order; then the parents.
  std::uint32_t to = 0;
  adjStart[0] = 0;
  adjStart[1] = 0;
  // By input number the lists, and the numbers of the neighbours, lie
  // anywhere: each is fetched well ahead, in three stages. A vertex inside
  // a filled piece needs none of that.
  constexpr std::size_t kAhead = 16;
  for (std::size_t v = 1; v <= count; ++v) {
    if (v + 3 * kAhead <= count && label[v + 3 * kAhead] > 0)
      __builtin_prefetch(&gStart[label[v + 3 * kAhead]]);
    if (v + 2 * kAhead <= count && label[v + 2 * kAhead] > 0)
      __builtin_prefetch(&gList[gStart[label[v + 2 * kAhead]]]);
    if (v + kAhead <= count && label[v + kAhead] > 0) {
      int ahead = label[v + kAhead];
      for (std::uint32_t k = gStart[ahead]; k < gStart[ahead + 1]; ++k)
        __builtin_prefetch(&num[gList[k]]);
    }
    int u = label[v];
    if (u < 0) {
      label[v] = u & kNeighbours;
      int parent = static_cast<int>(v) - 1;
      int child = static_cast<int>(v) + 1;
      adj[to] = u & kParentFirst ? parent : child;
      adj[to + 1] = u & kParentFirst ? child : parent;
      to += 2;
      adjStart[v + 1] = to;
      continue;
    }
    for (std::uint32_t k = gStart[u]; k < gStart[u + 1]; ++k)
      adj[to++] = num[gList[k]];
    adjStart[v + 1] = to;
  }
  adj.resize(gList.size());
  BigVector<int>().swap(num);
  BigVector<int>().swap(gList);
  BigVector<std::uint32_t>().swap(gStart);
  par.assign(count + 1, 0);
  for (std::size_t v = 1; v <= count; ++v) {
    for (std::uint32_t k = adjStart[v]; k < adjStart[v + 1]; ++k) {
      if (static_cast<std::size_t>(adj[k]) > v) par[adj[k]] = static_cast<int>(v);
    }
  }
}

}  // namespace

void number(bool keepLabels, int rulerShift) {
  const std::size_t count = static_cast<std::size_t>(n);
  if (rulerShift == kChosen) {
    // Breadth first, unless the vertices of degree 2 are at least twice as
    // many as those of degree 3 or more: there the tree is mostly chains,
    // which a breadth-first pass follows one vertex after the other, while
    // the runs cut them at rulers, one in 32. (Leaves cost either about the
    // same.)
    std::size_t chained = 0;
    std::size_t branching = 0;
    for (std::size_t u = 2; u <= count; ++u) {
      std::uint32_t degree = gStart[u + 1] - gStart[u];
      chained += degree == 2;
      branching += degree > 2;
    }
    rulerShift = n >= (1 << 16) && n < (1 << 30) && chained >= 2 * branching ? 5 : kBreadthFirst;
  }
  if (rulerShift == kBreadthFirst) {
    numberBreadthFirst();
    // Nothing reads the lists in input numbers after this.
    BigVector<int>().swap(gList);
    BigVector<std::uint32_t>().swap(gStart);
  } else {
    numberByRuns(rulerShift);
  }
  if (!keepLabels) BigVector<int>().swap(label);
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
