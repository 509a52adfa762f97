#include "bfs_tree.h"

#include <algorithm>
#include <climits>

#include "checker.h"

namespace bfs {

BigVector<std::uint32_t> adjStart;
BigVector<int> firstChild;
BigVector<std::uint8_t> nearPlace;
BigVector<std::uint64_t> farPlaces;
BigVector<int> par;
BigVector<int> label;

int farPlace(int v) {
  auto key = static_cast<std::uint64_t>(v) << 32;
  return static_cast<int>(*std::lower_bound(farPlaces.begin(), farPlaces.end(), key) & 0xffffffffu);
}

namespace {

// Notes that v's parent is at `place` in v's list (the vertices taken in
// increasing order, so that farPlaces stays sorted).
inline void placeParent(std::size_t v, std::uint32_t place) {
  if (place < kFarPlace) {
    nearPlace[v] = static_cast<std::uint8_t>(place);
    return;
  }
  nearPlace[v] = kFarPlace;
  farPlaces.push_back(static_cast<std::uint64_t>(v) << 32 | place);
}

// Breadth first, the list bounds, from the parents: a vertex's list is its
// children and its parent (but for vertex 1). Each vertex's children are
// counted in its bound's place, then summed.
void boundsInTurn() {
  const std::size_t count = static_cast<std::size_t>(n);
  adjStart.assign(count + 2, 0);
  BigVector<int>().swap(firstChild);
  for (std::size_t w = 2; w <= count; ++w)
    ++adjStart[static_cast<std::size_t>(par[w]) + 1];
  std::uint32_t to = adjStart[2];
  for (std::size_t v = 2; v <= count; ++v) {
    to += adjStart[v + 1] + 1;
    adjStart[v + 1] = to;
  }
}

// Breadth-first: one pass numbers the vertices and notes each one's
// parent's place in its list: when a vertex is reached, its unnumbered
// neighbours take the next numbers in list order. With `check` the lists
// may be any graph of n - 1 edges: each vertex is marked as it is reached,
// and the numbering stops, false, where one would be reached again (a
// cycle, a loop or an edge twice within the part reached); false too where
// not every vertex is reached. (An edge listed twice towards a vertex's parent is
// passed over like the parent, but then, the edges being one fewer than the
// vertices, some vertex is never reached.)
template <bool check>
bool numberBreadthFirst() {
  const std::size_t count = static_cast<std::size_t>(n);
  // The arrays of n entries, in the mappings that the edges and the lists'
  // scratch left.
  par.assign(count + 1, 0);
  label.assign(count + 1, 0);
  nearPlace.assign(count + 1, 0);
  farPlaces.clear();
  BigVector<std::uint64_t> reached(check ? count / 64 + 1 : 0, 0);
  auto reach = [&reached](int w) {
    std::uint64_t bit = std::uint64_t{1} << (w & 63);
    std::uint64_t& word = reached[static_cast<std::size_t>(w) >> 6];
    bool again = (word & bit) != 0;
    word |= bit;
    return !again;
  };
  if (check) reach(1);
  label[1] = 1;
  std::size_t next = 2;
  // In input numbers the lists lie anywhere: those of the vertices queued
  // are fetched in two stages, each as early as is of use. A vertex's list
  // bounds when it is reached, or where the queue runs far ahead (bushy
  // trees) kBounds places before its turn; its list once its bounds have
  // had kLag vertices' time to arrive, at most kList places before its turn.
  // Where the tree is narrow and deep, the queue is short, and that keeps
  // the loads of a whole level in flight at once.
  constexpr std::size_t kBounds = 16;
  constexpr std::size_t kList = 8;
  constexpr std::size_t kLag = 2;
  std::size_t fetched = 2;  // the lists fetched: those of vertices before it
  for (std::size_t v = 1; v <= count; ++v) {
    if (v + kBounds < next) __builtin_prefetch(&gStart[label[v + kBounds]]);
    for (; fetched + kLag < next && fetched <= v + kList; ++fetched)
      __builtin_prefetch(&gList[gStart[label[fetched]]]);
    int u = label[v];
    int from = label[par[v]];  // label[0] is 0, no vertex
    std::uint32_t begin = gStart[u];
    std::uint32_t end = gStart[u + 1];
    std::uint32_t place = end - begin;  // vertex 1: after its children
    for (std::uint32_t k = begin; k < end; ++k) {
      int w = gList[k];
      if (w == from) {
        place = k - begin;
      } else {
        if (check && !reach(w)) return false;
        if (next <= v + kBounds) __builtin_prefetch(&gStart[w]);
        label[next] = w;
        par[next] = static_cast<int>(v);
        ++next;
      }
    }
    placeParent(v, place);
  }
  return next == count + 1;
}

// The runs see through leaves. A leaf is a vertex of degree 1 other than
// vertex 1; the other neighbours of a vertex are its inner ones. A chain
// vertex is one other than vertex 1 that has degree 2, or exactly two inner
// neighbours: its parent and one child, its continuation; all its other
// children are leaves. (A vertex of degree 2 next to a leaf goes on to it.)
//
// e[u] while numbering: kBranch for every vertex that is not a chain vertex;
// kBranch | i (i >= 1) for a ruler, a chain vertex that keeps the i-th entry
// of the ruler table; and for any other chain vertex the exclusive or of its
// parent and continuation, so that a walk along a chain steps from cur to
// (e[cur] & id) ^ prev with one memory access a vertex (id: the bits of a
// vertex number, below; kId at most). kPure marks a chain vertex of degree
// 2, and then kLowFirst that the lower of its two neighbours comes first in
// its list. The runs need n < 2^29.
constexpr int kBranch = INT_MIN;
constexpr int kPure = 1 << 30;
constexpr int kLowFirst = 1 << 29;
constexpr int kId = kLowFirst - 1;

// Where the vertex numbers leave bits of e[] spare below kLowFirst, a chain
// vertex with leaves keeps its number of children there, above the exclusive
// or, in up to 4 bits; all ones in that field: too many, read from its
// list's bounds.
struct CodeBits {
  int shift;  // the width of a vertex number
  int id;     // the exclusive or: e[u] & id
  int many;   // the field's all ones (0 where there is no room)
};

inline CodeBits codeBits() {
  int shift = 1;
  while (shift < 29 && (n >> shift) != 0)
    ++shift;
  return {shift, (1 << shift) - 1, std::min(15, (1 << (29 - shift)) - 1)};
}

// label[v] once the runs have numbered v: its input number and how its list
// is written in the new numbers. A leaf's list is its parent; a pure chain
// vertex's is its parent and its child, in the order its kind tells; any
// other vertex's list is read: its parent, and its children numbered from
// first[v] on. kVisit marks a vertex that the main loop has still to start a
// run from, and 0 a number that a run left for the walks to fill.
constexpr int kLeafKind = 1 << 29;
constexpr int kPureChildFirst = 2 << 29;
constexpr int kPureParentFirst = 3 << 29;
constexpr int kKinds = 3 << 29;
constexpr int kVisit = INT_MIN;

// The code of a chain vertex whose chain goes through a and b, in its list's
// order; pure when it has degree 2.
inline int chainCode(int a, int b, bool pure) {
  return (a ^ b) | (pure ? kPure | (a < b ? kLowFirst : 0) : 0);
}

// The kind of a pure chain vertex with the given code, entered from `from`
// and going on to cont.
inline int pureKind(int code, int from, int cont) {
  bool parentFirst = ((code & kLowFirst) != 0) == (from < cont);
  return parentFirst ? kPureParentFirst : kPureChildFirst;
}

// A listed vertex's degree and its parent's place in its list, noted in e[]
// in place of its code (no longer read once the vertex is numbered), so that
// the list bounds in the new numbers are written without reading the lists
// again: degree << 8 | place where that fits, else ~i for entry i of `wide`
// (degree << 32 | place).
inline void noteList(int* e, BigVector<std::uint64_t>& wide, int u, std::uint32_t degree,
                     std::uint32_t place) {
  if (place < kFarPlace && degree < (1u << 23)) {
    e[u] = static_cast<int>(degree << 8 | place);
    return;
  }
  e[u] = ~static_cast<int>(wide.size());
  wide.push_back(static_cast<std::uint64_t>(degree) << 32 | place);
}

// What noteList noted for u.
inline void notedList(const int* e, const BigVector<std::uint64_t>& wide, int u,
                      std::uint32_t& degree, std::uint32_t& place) {
  if (e[u] >= 0) {
    degree = static_cast<std::uint32_t>(e[u]) >> 8;
    place = static_cast<std::uint32_t>(e[u]) & 0xff;
    return;
  }
  std::uint64_t note = wide[static_cast<std::size_t>(~e[u])];
  degree = static_cast<std::uint32_t>(note >> 32);
  place = static_cast<std::uint32_t>(note);
}

// Reads the list of cur (in input numbers, entered from its parent `from`,
// 0 for vertex 1): child(w) for each other neighbour w, in list order; then
// notes cur's list in e[].
template <class Child>
inline void readList(int cur, int from, int* e, BigVector<std::uint64_t>& wide, Child&& child) {
  const std::uint32_t begin = gStart[cur];
  const std::uint32_t end = gStart[cur + 1];
  std::uint32_t place = end - begin;  // vertex 1: after its children
  for (std::uint32_t k = begin; k < end; ++k) {
    int w = gList[k];
    if (w == from) {
      place = k - begin;
      continue;
    }
    child(w);
  }
  noteList(e, wide, cur, end - begin, place);
}

// Gives the children of a chain vertex with leaves, cur (in input numbers,
// entered from `from`, numbered at), the numbers from next on in list order:
// each leaf is labelled as one, and the number that its continuation cont
// gets is returned for its run to go on at. Notes cur's list in e[].
inline int numberChainChildren(int cur, int from, int cont, int at, int& next, int* up, int* label,
                               int* e, BigVector<std::uint64_t>& wide) {
  int contAt = 0;
  readList(cur, from, e, wide, [&](int w) {
    up[next] = at;
    if (w == cont) {
      contAt = next;
    } else {
      label[next] = w | kLeafKind;
    }
    ++next;
  });
  return contAt;
}

// A chain vertex's number of children as its code holds it: one where it is
// pure, else the count in its code's field, all ones (bits.many) where the
// count is too large for it; listedChildren(u) then reads it from u's list
// bounds.
inline int codedChildren(int code, const CodeBits& bits) {
  return (code & kPure) != 0 ? 1 : (code >> bits.shift) & bits.many;
}
inline int listedChildren(int u) {
  return static_cast<int>(gStart[u + 1] - gStart[u]) - 1;
}

// A ruler's entry: the vertex, the two neighbours its chain goes through, in
// list order, and its number of children; for each direction (kEnd fields
// each) where a walk from the ruler stops (the next ruler or a vertex that is
// not a chain vertex), the vertex before that and its parent that way, the
// number of steps (the ruler and the vertices between), the stop's e[] (so
// that a run jumping from ruler to ruler reads the table only), the number
// of children of the ruler and the vertices between, and where among those
// the stop's number falls; then the direction that turns out to lead away
// from vertex 1, the ruler's number, and the number of its first child.
enum WalkField { kStop, kPrev, kPrevParent, kSteps, kStopCode, kTotal, kOffset, kEnd };
enum RulerField {
  kVertex,
  kNb0,
  kChildren = kNb0 + 2,
  kEnd0,
  kDown = kEnd0 + 2 * kEnd,
  kNumber,
  kStart,
  kFields
};

// Walks the chains from every ruler in both directions, kWalks walks
// interleaved: each step's access is fetched a whole round ahead, so that
// that many are in flight at once. A vertex with leaves has its number of
// children in its code, or, where that is too many, read from its list's
// bounds a round after its step.
constexpr int kWalks = 32;

void walkFromRulers(const int* e, int* table, int rulers) {
  const CodeBits bits = codeBits();
  struct Walk {
    int* out;  // the ruler's fields for this direction
    int prevParent;
    int prev;
    int cur;
    int steps;
    int total;
    int last;     // the number of children of prev
    int pending;  // prev when its number of children is still to be read
  };
  Walk walks[kWalks];
  int active = 0;
  const int jobs = 2 * rulers;  // job 2i + d: ruler i, direction d
  int nextJob = 0;
  auto fields = [&](int job) {
    return table + static_cast<std::size_t>(job / 2) * kFields + kEnd0 + kEnd * (job % 2);
  };
  // Starts the next job that no walk has given already (its steps still 0);
  // false when none is left.
  auto start = [&](Walk& w) {
    while (nextJob < jobs && fields(nextJob)[kSteps] != 0)
      ++nextJob;
    if (nextJob == jobs) return false;
    int* r = table + static_cast<std::size_t>(nextJob / 2) * kFields;
    int d = nextJob % 2;
    w = {r + kEnd0 + kEnd * d, r[kNb0 + 1 - d], r[kVertex], r[kNb0 + d], 1,
         r[kChildren],         r[kChildren],    0};
    __builtin_prefetch(&e[w.cur]);
    ++nextJob;
    return true;
  };
  // A walk from a ruler that stopped at another ruler has crossed the piece
  // between them, which the walk from that other ruler back would cross
  // again: that walk's fields are written from this one's, where it has not
  // started yet. It ends at this ruler; its last vertex is this ruler's
  // first step, and the one before that follows from that vertex's code.
  auto mirror = [&](const Walk& w, int code) {
    const int row2 = (code & INT_MAX) - 1;
    int* r2 = table + static_cast<std::size_t>(row2) * kFields;
    const int d2 = r2[kNb0] == w.prev ? 0 : 1;
    if (2 * row2 + d2 < nextJob) return;
    const auto at = static_cast<std::size_t>(w.out - table);
    const int row1 = static_cast<int>(at / kFields);
    const int d1 = static_cast<int>(at % kFields - kEnd0) / kEnd;
    const int* r1 = table + static_cast<std::size_t>(row1) * kFields;
    int* out = r2 + kEnd0 + kEnd * d2;
    out[kStop] = r1[kVertex];
    out[kSteps] = w.steps;
    out[kStopCode] = kBranch | (row1 + 1);
    out[kTotal] = w.total - r1[kChildren] + r2[kChildren];
    if (w.steps == 1) {
      // The two rulers are neighbours.
      out[kPrev] = r2[kVertex];
      out[kPrevParent] = r2[kNb0 + 1 - d2];
      out[kOffset] = r2[kChildren];
      return;
    }
    const int x = r1[kNb0 + d1];
    const int xCode = e[x];
    int children = codedChildren(xCode, bits);
    if (children == bits.many) children = listedChildren(x);
    out[kPrev] = x;
    out[kPrevParent] = (xCode & bits.id) ^ r1[kVertex];
    out[kOffset] = children;  // made final by placeStops
  };
  while (active < kWalks && start(walks[active]))
    ++active;
  while (active > 0) {
    for (int k = 0; k < active;) {
      Walk& w = walks[k];
      if (w.pending != 0) {
        int children = listedChildren(w.pending);
        w.total += children - 1;
        w.last = children;
        w.pending = 0;
      }
      int code = e[w.cur];
      if (code >= 0) {
        int next = (code & bits.id) ^ w.prev;
        w.prevParent = w.prev;
        w.prev = w.cur;
        w.cur = next;
        ++w.steps;
        ++w.total;
        w.last = 1;
        if ((code & kPure) == 0) {
          int children = codedChildren(code, bits);
          if (children != bits.many) {
            w.total += children - 1;
            w.last = children;
          } else {
            w.pending = w.prev;
            __builtin_prefetch(&gStart[w.prev]);
          }
        }
        __builtin_prefetch(&e[next]);
        ++k;
        continue;
      }
      int* out = w.out;
      out[kStop] = w.cur;
      out[kPrev] = w.prev;
      out[kPrevParent] = w.prevParent;
      out[kSteps] = w.steps;
      out[kStopCode] = code;
      out[kTotal] = w.total;
      out[kOffset] = w.last;  // made final by placeStops
      if (code != kBranch) mirror(w, code);
      if (start(w)) {
        ++k;
      } else {
        w = walks[--active];
      }
    }
  }
}

// The stop of each walk is a child of the walk's last vertex: its number is
// the first of that vertex's children, plus its place among them in list
// order.
void placeStops(int* table, int rulers) {
  const int walks = 2 * rulers;
  auto fields = [&](int j) {
    return table + static_cast<std::size_t>(j / 2) * kFields + kEnd0 + kEnd * (j % 2);
  };
  constexpr int kAhead = 8;
  for (int j = 0; j < walks; ++j) {
    if (j + 2 * kAhead < walks) __builtin_prefetch(&gStart[fields(j + 2 * kAhead)[kPrev]]);
    if (j + kAhead < walks && fields(j + kAhead)[kOffset] > 1)
      __builtin_prefetch(&gList[gStart[fields(j + kAhead)[kPrev]]]);
    int* out = fields(j);
    int last = out[kOffset];
    int place = 0;
    if (last > 1) {
      int vertex = out[kPrev];
      for (std::uint32_t k = gStart[vertex];; ++k) {
        int w = gList[k];
        if (w == out[kStop]) break;
        if (w != out[kPrevParent]) ++place;
      }
    }
    out[kOffset] = out[kTotal] - last + place;
  }
}

// Numbers the children of each ruler and of the vertices between it and the
// end of its walk away from vertex 1, which the main loop skipped, and the
// kinds of those vertices. Interleaved as the walks above: a vertex with
// leaves has its list fetched a round before it is read.
void fillFromRulers(int* e, const int* table, int rulers, bool leafy, int* up, int* label,
                    BigVector<std::uint64_t>& wide) {
  const int id = codeBits().id;
  struct Walk {
    int parent;
    int cur;
    int at;    // cur's number
    int next;  // the number of cur's first child
    int left;  // vertices left, cur among them
    int code;  // cur's e[] when known (never 0), else 0
    int cont;
    bool listed;  // cur's list is fetched, to be read
  };
  Walk walks[kWalks];
  int active = 0;
  int nextRuler = 0;
  auto begin = [&](Walk& w) {
    if (nextRuler == rulers) return false;
    const int* r = table + static_cast<std::size_t>(nextRuler++) * kFields;
    int down = r[kDown];
    int a = r[kNb0];
    int b = r[kNb0 + 1];
    int code = chainCode(a, b, r[kChildren] == 1);
    w = {r[kNb0 + 1 - down],
         r[kVertex],
         r[kNumber],
         r[kStart],
         r[kEnd0 + kEnd * down + kSteps],
         code,
         0,
         false};
    __builtin_prefetch(&gStart[w.cur]);
    return true;
  };
  // Moves w on to its continuation, numbered at; false when w is done.
  auto advance = [&](Walk& w, int at) {
    if (--w.left == 0) return begin(w);
    w.parent = w.cur;
    w.cur = w.cont;
    w.at = at;
    w.code = 0;
    w.listed = false;
    return true;
  };
  while (active < kWalks && begin(walks[active]))
    ++active;
  while (active > 0) {
    for (int k = 0; k < active;) {
      Walk& w = walks[k];
      bool going = true;
      if (w.listed) {
        label[w.at] = w.cur;
        going = advance(
            w, numberChainChildren(w.cur, w.parent, w.cont, w.at, w.next, up, label, e, wide));
      }
      if (going && !w.listed) {
        int code = w.code != 0 ? w.code : e[w.cur];
        w.cont = (code & id) ^ w.parent;
        __builtin_prefetch(&e[w.cont]);
        // Where chain vertices have leaves, cont may need its list.
        if (leafy) __builtin_prefetch(&gStart[w.cont]);
        if ((code & kPure) != 0) {
          label[w.at] = w.cur | pureKind(code, w.parent, w.cont);
          up[w.next] = w.at;
          int at = w.next++;
          going = advance(w, at);
        } else {
          w.listed = true;
          __builtin_prefetch(&gList[gStart[w.cur]]);
        }
      }
      if (going) {
        ++k;
      } else {
        w = walks[--active];
      }
    }
  }
}

void numberByRuns(int rulerShift) {
  const std::size_t count = static_cast<std::size_t>(n);
  const CodeBits bits = codeBits();
  // Scratch until the numbers are given: e[] at its front, the ruler table
  // after it, the leaves at its end (one bit each: small enough to stay in
  // cache). Each vertex's parent by number goes to par as it is found; the
  // first children are worked out from the parents at the end, once the
  // lists are gone.
  par.assign(count + 1, 0);
  label.assign(count + 1, 0);
  BigVector<std::uint64_t> wide;  // the lists noted that do not fit in e[]
  const std::size_t words = count / 32 + 1;
  // Room for the rulers expected, and a quarter more: where the hash picks
  // more, the last ones are not made rulers (the numbers stay the same).
  const std::size_t room =
      rulerShift == kNoRulers ? 0 : (count >> rulerShift) + (count >> (rulerShift + 2)) + 1024;
  BigVector<int> scratch(count + 1 + room * kFields + words, 0);
  int* e = scratch.data();
  int* table = scratch.data() + count + 1;
  auto* leaves = reinterpret_cast<std::uint32_t*>(scratch.data() + scratch.size() - words);
  int* up = par.data();
  const int capacity = static_cast<int>(room);
  // A word of bits at a time, without a branch.
  for (std::size_t word = 0; word < words; ++word) {
    std::uint32_t bits = 0;
    const std::size_t base = word * 32;
    for (std::size_t b = 0; b < 32; ++b) {
      const std::size_t u = base + b;
      if (u >= 2 && u <= count) bits |= std::uint32_t{gStart[u + 1] - gStart[u] == 1} << b;
    }
    leaves[word] = bits;
  }
  auto isLeaf = [&](int w) { return (leaves[static_cast<std::size_t>(w) / 32] >> (w % 32)) & 1; };
  int rulers = 0;
  bool leafy = false;  // some chain vertex has leaves
  for (std::size_t u = 1; u <= count; ++u) {
    std::uint32_t at = gStart[u];
    std::uint32_t degree = gStart[u + 1] - at;
    e[u] = kBranch;
    if (u == 1 || degree < 2) continue;
    int inner[2] = {gList[at], gList[at + 1]};
    if (degree > 2) {
      // The bits of the neighbours a few lists on.
      if (at + 16 < gList.size())
        __builtin_prefetch(&leaves[static_cast<std::size_t>(gList[at + 16]) / 32]);
      // Counted without a branch on the bits, which follow no pattern: each
      // neighbour goes to the slot of the next inner one, where the next
      // neighbour overwrites it if it was a leaf.
      int found = 0;
      int slots[3];
      for (std::uint32_t k = at; k < at + degree; ++k) {
        int w = gList[k];
        slots[found < 2 ? found : 2] = w;
        found += static_cast<int>(isLeaf(w) ^ 1);
      }
      if (found != 2) continue;
      inner[0] = slots[0];
      inner[1] = slots[1];
    }
    leafy |= degree > 2;
    // A ruler about every 2^rulerShift chain vertices, scattered by a hash
    // of the vertex.
    auto hash = static_cast<std::uint32_t>(u) * 2654435761u;
    if (rulerShift != kNoRulers && rulers < capacity &&
        (rulerShift == 0 || hash >> (32 - rulerShift) == 0)) {
      int* r = table + static_cast<std::size_t>(rulers) * kFields;
      r[kVertex] = static_cast<int>(u);
      r[kNb0] = inner[0];
      r[kNb0 + 1] = inner[1];
      r[kChildren] = static_cast<int>(degree) - 1;
      e[u] = kBranch | ++rulers;
      continue;
    }
    e[u] = chainCode(inner[0], inner[1], degree == 2);
    if (degree > 2) {
      int children = std::min(static_cast<int>(degree) - 1, bits.many);
      e[u] |= children << bits.shift;
    }
  }
  walkFromRulers(e, table, rulers);
  placeStops(table, rulers);

  // The numbering: vertex 1 first; then, taking the vertices in the order of
  // their numbers, each one marked kVisit starts a run: the vertex, then
  // while the last one is a chain vertex, its continuation. Every vertex of
  // the run numbers its children, in list order, with the next numbers. A
  // run steps from ruler to ruler over the walks above, leaving the numbers
  // of the children between to be filled afterwards.
  label[1] = 1 | kVisit;
  int next = 2;
  for (std::size_t v = 1; v <= count; ++v) {
    if (label[v] >= 0) continue;
    // Where the numbers run ahead (bushy trees), fetch the entries and the
    // lists of the vertices a few places on: in input numbers they lie
    // anywhere.
    if (v + 32 < static_cast<std::size_t>(next) && label[v + 32] < 0) {
      __builtin_prefetch(&e[label[v + 32] & kId]);
      __builtin_prefetch(&gStart[label[v + 32] & kId]);
    }
    if (v + 16 < static_cast<std::size_t>(next) && label[v + 16] < 0)
      __builtin_prefetch(&gList[gStart[label[v + 16] & kId]]);
    int cur = label[v] & kId;
    int from = label[up[v]] & kId;  // up[1] and label[0] are 0: no vertex
    int at = static_cast<int>(v);
    int known = 0;  // e[cur] when a jump brought it along (never 0)
    for (;;) {
      int code = known != 0 ? known : e[cur];
      known = 0;
      if (code >= 0) {
        // A chain vertex: its children, then on to its continuation.
        int cont = (code & bits.id) ^ from;
        int contAt = next;
        if ((code & kPure) != 0) {
          label[at] = cur | pureKind(code, from, cont);
          up[next++] = at;
        } else {
          label[at] = cur;
          contAt = numberChainChildren(cur, from, cont, at, next, up, label.data(), e, wide);
        }
        from = cur;
        cur = cont;
        at = contAt;
        continue;
      }
      label[at] = cur;
      if (code != kBranch) {
        // A ruler: on to the end of its walk away from from.
        int* r = table + static_cast<std::size_t>(code & INT_MAX) * kFields - kFields;
        int down = r[kNb0] == from ? 1 : 0;
        const int* walk = r + kEnd0 + kEnd * down;
        r[kDown] = down;
        r[kNumber] = at;
        r[kStart] = next;
        at = next + walk[kOffset];
        next += walk[kTotal];
        cur = walk[kStop];
        from = walk[kPrev];
        known = walk[kStopCode];
        if (known != kBranch) {
          __builtin_prefetch(table + static_cast<std::size_t>(known & INT_MAX) * kFields - kFields);
        }
        continue;
      }
      // Any other vertex: its children, then the run ends.
      readList(cur, from, e, wide, [&](int w) {
        up[next] = at;
        label[next++] = w | (isLeaf(w) ? kLeafKind : kVisit);
      });
      break;
    }
  }
  fillFromRulers(e, table, rulers, leafy, up, label.data(), wide);

  // The list bounds and the parents' places in the new numbers. A leaf's
  // parent and a pure chain vertex's are known from its kind, and every
  // other vertex's list was noted in e[] as it was numbered: the lists in
  // input numbers are done with, their pages going to the arrays that
  // follow.
  BigVector<std::uint32_t>().swap(gStart);
  adjStart.assign(count + 2, 0);
  BigVector<int>().swap(gList);
  nearPlace.assign(count + 1, 0);
  farPlaces.clear();
  std::uint32_t to = 0;
  // By input number the notes lie anywhere: those that are read are fetched
  // well ahead (the leaves between cost little).
  constexpr std::size_t kAhead = 32;
  for (std::size_t v = 1; v <= count; ++v) {
    if (v + kAhead <= count && (label[v + kAhead] & kKinds) == 0)
      __builtin_prefetch(&e[label[v + kAhead]]);
    int kind = label[v] & kKinds;
    int u = label[v] & kId;
    label[v] = u;
    std::uint32_t degree;
    std::uint32_t place;
    if (kind == kLeafKind) {
      degree = 1;
      place = 0;
    } else if (kind != 0) {
      degree = 2;
      place = kind == kPureParentFirst ? 0 : 1;
    } else {
      notedList(e, wide, u, degree, place);
    }
    placeParent(v, place);
    to += degree;
    adjStart[v + 1] = to;
  }
  BigVector<int>().swap(scratch);
  // The children of a vertex have consecutive numbers: taken from the last
  // down, each parent is left with its first child (without a branch on
  // where the parents change, which follows no pattern).
  firstChild.assign(count + 1, 0);
  for (std::size_t w = count; w >= 2; --w)
    firstChild[static_cast<std::size_t>(par[w])] = static_cast<int>(w);
}

}  // namespace

// How to number the tree. Breadth first, unless it is mostly chains: a
// breadth-first pass follows a chain one vertex after the other, while the
// runs cut it at rulers, one in 32 (one in 128 from 2^22 vertices on).
// Judged on a sample of the vertices:
// where those of degree 2 are at least an eighth of all and twice those of
// degree 3 or more, from 2^16 vertices on; and from 2^20 on (below, the
// lists the runs read again mostly stay in cache), where the vertices with
// two inner neighbours are an eighth of all and four times those with three
// or more. Leaves cost about the same either way. (Where they are only two
// to three times as many, as in a deep random tree, the pieces of chain
// between branches are a few vertices long: the runs' jumps gain nothing,
// and breadth first, its queue's lists fetched ahead, took 0.7 of the run.)
int chooseNumbering() {
  if (n < (1 << 16) || n >= (1 << 29)) return kBreadthFirst;
  const std::size_t count = static_cast<std::size_t>(n);
  constexpr std::size_t kSamples = 4096;
  const std::size_t stride = (count - 1) / kSamples;
  std::size_t sampled = 0;
  std::size_t pure = 0;
  std::size_t wide = 0;
  std::size_t chains = 0;
  std::size_t branching = 0;
  for (std::size_t u = 2; u <= count; u += stride) {
    ++sampled;
    std::uint32_t degree = gStart[u + 1] - gStart[u];
    std::size_t inner = 0;
    for (std::uint32_t k = gStart[u]; k < gStart[u + 1]; ++k) {
      int w = gList[k];
      inner += w == 1 || gStart[w + 1] - gStart[w] != 1;
    }
    pure += degree == 2;
    wide += degree > 2;
    chains += inner == 2;
    branching += inner > 2;
  }
  bool plainChains = pure * 8 >= sampled && pure >= 2 * wide;
  bool leafyChains = n >= (1 << 20) && chains * 8 >= sampled && chains >= 4 * branching;
  if (!plainChains && !leafyChains) return kBreadthFirst;
  // The rulers' table takes 84 bytes a ruler: from 2^22 vertices on, one in
  // 128 keeps it a quarter as large, which the numbering's peak memory
  // feels (a path of 10^7 vertices with random labels: 290 MiB against
  // 312), while the pieces stay many more than the walks in flight.
  return n >= (1 << 22) ? 7 : 5;
}

bool number(bool keepLabels, int rulerShift, bool checkTree) {
  if (rulerShift == kChosen) rulerShift = chooseNumbering();
  bool whole = true;
  if (rulerShift == kBreadthFirst) {
    whole = checkTree ? numberBreadthFirst<true>() : numberBreadthFirst<false>();
    // Nothing reads the lists in input numbers after this; the bounds in
    // the new numbers take their place (and give the first children).
    BigVector<int>().swap(gList);
    BigVector<std::uint32_t>().swap(gStart);
    if (whole) boundsInTurn();
  } else {
    numberByRuns(rulerShift);
  }
  if (!keepLabels) BigVector<int>().swap(label);
  return whole;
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
  BigVector<int>().swap(firstChild);
  BigVector<std::uint8_t>().swap(nearPlace);
  BigVector<std::uint64_t>().swap(farPlaces);
}

BigVector<int> numbersByLabel() {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<int> bfsOf(count + 1, 0);
  for (std::size_t v = 1; v <= count; ++v)
    bfsOf[label[v]] = static_cast<int>(v);
  return bfsOf;
}

BigVector<int> parentsByLabel() {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<int> parentOf(count + 1, 0);
  for (std::size_t v = 2; v <= count; ++v)
    parentOf[label[v]] = label[par[v]];
  return parentOf;
}

BigVector<int> byInputEdge(const BigVector<int>& byLowerEnd, const BigVector<int>* bfsOf) {
  const std::size_t count = static_cast<std::size_t>(n);
  BigVector<int> made;
  if (bfsOf == nullptr) {
    made = numbersByLabel();
    bfsOf = &made;
  }
  BigVector<int> out(count, 0);
  for (std::size_t i = 1; i < count; ++i) {
    // Of an edge's two ends, the child has the larger number.
    out[i] = byLowerEnd[std::max((*bfsOf)[X[i]], (*bfsOf)[Y[i]])];
  }
  return out;
}

}  // namespace bfs
