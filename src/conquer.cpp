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
// 2. The search from s judges c's edges away from s in c's list order, each
//    right after its subtree, and the edge towards s (unless c is s) when c
//    is finished, after all of them. So the cut is the first neighbour of c
//    in list order, other than the one towards s, whose component is a
//    largest one; failing that, the one towards s.
// 3. The half that holds c starts at c; the other half starts at c's
//    neighbour and has at most tot/2 vertices.
// 4. While c stays a centroid of the half it is in, its other components
//    keep their sizes, and as c is now the start, the next cut
//    takes the next largest component in plain list order. When c stops being
//    a centroid, the half left is smaller than twice the piece just cut off.
//
// So each part is cut at its centroid, repeatedly, with the components taken
// largest first. Nothing is searched again: the tree is rooted once at
// vertex 1, and every part, a connected piece of it, keeps that orientation,
// with sz holding each vertex's subtree size within its part. A piece cut off
// below c keeps its sizes as they are. A piece on c's root side, and the half
// left when c stops being a centroid while still attached on its root side,
// only lose vertices below one path: the sizes along that path go down. The
// part's start matters only for which of c's neighbours leads towards it, so
// the path from the part's root to its start is marked when it is made.
// The walk down to the centroid reads the lists of the vertices on its way;
// a vertex is in O(log n) parts that are walked, as a piece cut off has at
// most half its part's vertices and a half left when c stops being a
// centroid less than 2/3 of them.
//
// The vertices are renumbered once from vertex 1 (bfs::number), with every
// list kept in its order, which keeps the memory accesses of the walks close
// together. In that numbering a parent has a smaller number than its
// children.
#include "conquer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "bfs_tree.h"
#include "big_vector.h"
#include "checker.h"

namespace conquer {

namespace {

using bfs::adjStart;
using bfs::par;
// Every part is a connected piece of the tree rooted at vertex 1, and keeps
// that orientation: a part's root is its vertex nearest to vertex 1.
// cut[v] & 1: the edge between v and par[v] is cut. Without kHeavy,
// (cut[v] >> 1) & 63: how many of v + 1, v + 2, ... (up to 63) follow v in a
// chain, each the only child of the one before. Along such a chain, within a
// part, sz falls by one a step, so the walk down to a centroid takes it in
// one step. With kHeavy, v is not followed so, and v + ((cut[v] >> 1) & 63)
// is its child with the largest subtree in the whole tree (when that is
// within reach). Within a part that child is still the only one that can
// hold more than half, unless its subtree has lost vertices: the walk tries
// it first.
BigVector<std::uint8_t> cut;
constexpr std::uint8_t kHeavy = 0x80;
constexpr int kMaxHint = 63;

// Whether v + 1 is v's only child, by cut[v].
inline bool chained(std::uint8_t code) {
  return !(code & kHeavy) && (code >> 1) != 0;
}
// sz[v]: the number of vertices of v's part in v's subtree. Kept up to date
// for every part still to be cut.
BigVector<int> sz;
// mark[v] == stamp of a part: v lies on the path from that part's root to
// its start vertex. Stamp 0 is for parts whose start is their root.
BigVector<std::uint32_t> mark;
std::uint32_t lastStamp = 0;

// The centroid's components, in the order getroot decides: key and vertex.
// A key sorts by size, largest first, then by position in the list.
BigVector<std::uint64_t> comps;
BigVector<int> compVertex;

inline int compSize(std::uint64_t key) {
  return INT_MAX - static_cast<int>(key >> 32);
}
inline int compOf(std::uint64_t key) {
  return compVertex[static_cast<std::uint32_t>(key)];
}

// A part still to be cut: its root and start vertex, its size, its nesting
// level, and the stamp of its root-to-start path.
struct Part {
  int root;
  int start;
  int size;
  int level;
  std::uint32_t stamp;
};
BigVector<Part> todo;

// When asked for: the nesting level at which each edge is cut, by its lower
// end.
BigVector<int>* cutLevel = nullptr;

// Whether a part of `size` vertices found at `level` can change the result.
// It cannot when it has one vertex, nor, when only the depth is asked for,
// when even cutting off one vertex at a time (the most any order takes:
// size - 1 levels) could not go deeper than the depth already reached, as
// that only grows. On a random tree of 10^7 vertices that spares most of the
// small parts, which are most of the parts.
inline bool worthCutting(int size, int level) {
  return size > 1 && (cutLevel != nullptr || level + (size - 1) > stdDep);
}

// The depth a part of `size` vertices found at `level` reaches when it is a
// path: the edge cut in a path of s vertices leaves halves of floor(s / 2)
// and ceil(s / 2) vertices, so it takes ceil(log2 s) levels.
inline int pathDepth(int size, int level) {
  return level + (size > 1 ? 32 - __builtin_clz(static_cast<unsigned>(size - 1)) : 0);
}

// Whether the part with this root and size is a path down from its root:
// root, root + 1, ..., each the only child of the one before in the whole
// tree, size - 1 of them. The part then holds just those: it is connected,
// holds its root, and has no other way down. The cut bytes count such
// chains up to kMaxHint at a time; a longer one is read on kMaxHint further.
bool isPath(int root, int size) {
  int left = size - 1;
  int v = root;
  while (left > 0) {
    std::uint8_t code = cut[static_cast<std::size_t>(v)];
    if (!chained(code)) return false;
    int chain = (code >> 1) & kMaxHint;
    if (chain >= left) return true;
    if (chain < kMaxHint) return false;
    v += chain;
    left -= chain;
  }
  return true;
}

// When only the depth is asked for, a part that is a path needs no cutting:
// its depth is known. Returns whether the part was settled so.
inline bool settledAsPath(int root, int size, int level) {
  if (cutLevel != nullptr || !isPath(root, size)) return false;
  stdDep = std::max(stdDep, pathDepth(size, level));
  return true;
}

// Sizes the whole tree rooted at vertex 1, and notes in cut each vertex's
// chain or its heaviest child. Every vertex comes after its parent and
// siblings have consecutive numbers: going down from n, a vertex's size is
// final when it is reached, and the children of each vertex come as one
// group, closed before their parent is reached.
void prepare() {
  const std::size_t count = static_cast<std::size_t>(n);
  sz.assign(count + 1, 1);
  cut.assign(count + 1, 0);
  mark.assign(count + 1, 0);
  int group = 0;  // the parent of the children seen last
  int heaviest = 0;
  int children = 0;
  auto close = [&] {
    if (group == 0) return;
    if (children == 1 && heaviest == group + 1) {
      int below = chained(cut[group + 1]) ? cut[group + 1] >> 1 : 0;
      cut[group] = static_cast<std::uint8_t>(std::min(below + 1, kMaxHint) << 1);
    } else if (heaviest - group <= kMaxHint) {
      cut[group] = static_cast<std::uint8_t>(kHeavy | (heaviest - group) << 1);
    }
  };
  for (std::size_t v = count; v >= 2; --v) {
    int p = par[v];
    sz[p] += sz[v];
    if (p != group) {
      close();
      group = p;
      heaviest = static_cast<int>(v);
      children = 1;
    } else {
      ++children;
      if (sz[v] >= sz[heaviest]) heaviest = static_cast<int>(v);
    }
  }
  close();
}

// The path of the last walk down to a centroid, from its part's root: a
// vertex, or the negated last vertex of a chain of only children below the
// entry before. Kept up to walkedCap entries, grown as walks need; a longer
// walk is only counted. Where the tree's labels or the levels are kept, this
// pass holds the peak memory: the path is then kept up to 2^15 entries only.
// Otherwise the numbering's peak leaves room for up to n + 1.
constexpr std::size_t kWalked = std::size_t{1} << 15;
BigVector<int> walked;
std::size_t walkedLength = 0;
std::size_t walkedCap = kWalked;

inline void walkTo(int entry) {
  if (walkedLength == walked.size() && walked.size() < walkedCap)
    walked.resize(std::min(walkedCap, std::max<std::size_t>(1024, 2 * walked.size())));
  if (walkedLength < walked.size()) walked[walkedLength] = entry;
  ++walkedLength;
}

// Lowers the size of v and of each vertex above it up to root by drop, and
// marks that path with a new stamp, which it returns. v is the last walk's
// centroid or its parent. The walk took that very path down, and goes over it
// again where it was kept, up to v: a parent has the smaller number.
// Otherwise, up a chain of only children the parent of u is u - 1: the
// chain's top is found from the cut bytes alone, and the run below it is
// updated in one sweep, where following par would wait for each load in turn.
std::uint32_t lowerPath(int v, int root, int drop) {
  std::uint32_t stamp = ++lastStamp;
  if (walkedLength <= walked.size()) {
    std::size_t length = walkedLength;
    int before = 0;
    for (std::size_t k = 0; k < length; ++k) {
      int entry = walked[k];
      int first = entry > 0 ? entry : before + 1;
      int last = entry > 0 ? entry : -entry;
      if (k + 1 == length) last = std::min(last, v);
      for (int u = first; u <= last; ++u) {
        sz[u] -= drop;
        mark[u] = stamp;
      }
      before = last;
    }
    return stamp;
  }
  for (;;) {
    int top = v;
    while (top != root && chained(cut[top - 1]))
      --top;
    for (int u = top; u <= v; ++u) {
      sz[u] -= drop;
      mark[u] = stamp;
    }
    if (top == root) return stamp;
    v = par[top];
  }
}

// Where a walk down from the root of the last walk's part would be after
// following that walk's path, now that the part has tot vertices and the
// sizes along the path are lowered: at the path's deepest kept entry that
// still holds more than half (a vertex, or the end of a chain). The sizes
// fall along the path, so that entry is found by halving; the record is cut
// back to end there. Within a chain that follows it, the walk itself goes on
// as far as it would have. Needs the record whole.
int resumeWalk(int tot) {
  auto lastOf = [](int entry) { return entry > 0 ? entry : -entry; };
  // walked[0] is the root, which holds all tot: the entries up to `keep`
  // hold more than half, those from `fails` on do not (if any).
  std::size_t keep = 0;
  std::size_t fails = walkedLength;
  while (fails - keep > 1) {
    std::size_t mid = keep + (fails - keep) / 2;
    if (2LL * sz[lastOf(walked[mid])] > tot) {
      keep = mid;
    } else {
      fails = mid;
    }
  }
  walkedLength = keep + 1;
  return lastOf(walked[keep]);
}

}  // namespace

int Ea;
int Eb;

int getroot(int root, int s, int tot, std::uint32_t stamp, bool resume) {
  // Down from the root towards the one side that holds more than half, if
  // any: the vertex where that stops is a centroid. Where the last walk's
  // path is known to start the same way, from as far down it as it goes.
  int c = root;
  if (resume && walkedLength <= walked.size()) {
    c = resumeWalk(tot);
  } else {
    walkedLength = 0;
    walkTo(root);
  }
  for (;;) {
    int code = cut[c];
    if (code & kHeavy) {
      // The children of c in the part hold sz[c] - 1 vertices in all: where
      // those other than the one tried hold at most half, no child does.
      int h = c + ((code >> 1) & kMaxHint);
      bool inPart = !(cut[h] & 1);
      if (inPart && 2LL * sz[h] > tot) {
        // The walk may stop at h: where its children start is fetched
        // meanwhile.
        bfs::prefetchChildStart(h);
        walkTo(h);
        c = h;
        continue;
      }
      if (2LL * (sz[c] - 1 - (inPart ? sz[h] : 0)) <= tot) break;
    } else if ((code >> 1) > 0) {
      int chain = code >> 1;
      // Along a chain from c, the part's vertices are c up to c + sz[c] - 1
      // at most, and sz[c + i] = sz[c] - i: the walk goes on while that is
      // more than half.
      int steps = std::min({chain, sz[c] - 1, sz[c] - tot / 2 - 1});
      if (steps > 0) {
        c += steps;
        walkTo(-c);
        continue;
      }
      break;  // c + 1, its only child, holds at most half
    }
    int next = 0;
    int children = static_cast<int>(adjStart[c + 1] - adjStart[c]) - (c != 1 ? 1 : 0);
    for (int w = bfs::childStart(c), last = w + children; w < last; ++w) {
      if (cut[w] & 1) continue;
      if (2LL * sz[w] > tot) {
        next = w;
        break;
      }
    }
    if (next == 0) break;
    walkTo(next);
    c = next;
  }
  // The neighbour of c towards the start: none at the start itself; the
  // child on the marked path when c lies on it; otherwise the parent.
  int up = c == root ? 0 : par[c];
  bool onPath = stamp != 0 && mark[c] == stamp && c != s;
  int towardStart = c == s || onPath ? 0 : up;
  comps.clear();
  compVertex.clear();
  const std::uint32_t degree = adjStart[c + 1] - adjStart[c];
  comps.reserve(degree);
  compVertex.reserve(degree);
  const int place = bfs::parentPlace(c);
  for (std::uint32_t k = 0; k < degree; ++k) {
    int w = bfs::neighbour(c, k, place);
    int size;
    if (static_cast<int>(k) == place) {
      // Outside the part at its root; otherwise the edge up is in the part.
      if (w != up) continue;
      size = tot - sz[c];
    } else {
      if (cut[w] & 1) continue;
      size = sz[w];
      if (onPath && mark[w] == stamp) towardStart = w;
    }
    comps.push_back(static_cast<std::uint64_t>(INT_MAX - size) << 32 | compVertex.size());
    compVertex.push_back(w);
  }
  if (!std::is_sorted(comps.begin(), comps.end())) std::sort(comps.begin(), comps.end());
  // The edge towards the start is judged after all others at c: on a tie
  // for the largest component, the first cut takes another one.
  if (towardStart != 0 && comps.size() > 1 && compOf(comps[0]) == towardStart &&
      compSize(comps[1]) == compSize(comps[0])) {
    std::swap(comps[0], comps[1]);
  }
  int first = compOf(comps[0]);
  Ea = first == towardStart ? first : c;
  Eb = first == towardStart ? c : first;
  return c;
}

void partation(int root, int s, int tot, int level, std::uint32_t stamp) {
  // Whether the part keeps the root of the last walk, whose path is kept.
  bool resume = false;
  for (;;) {
    int c = getroot(root, s, tot, stamp, resume);
    int up = c == root ? 0 : par[c];
    int subtree = sz[c];  // c's own subtree, as the part was found
    int rest = tot;
    int cutBelow = 0;
    bool upCut = false;
    std::size_t j = 0;
    for (; j < comps.size(); ++j) {
      int size = compSize(comps[j]);
      if (j > 0 && 2LL * size > rest) break;  // c is no longer a centroid
      int w = compOf(comps[j]);
      rest -= size;
      int pieceLevel = level + static_cast<int>(j) + 1;
      stdDep = std::max(stdDep, pieceLevel);
      if (w == up) {
        // The root's side: the part without c's subtree, started at up.
        cut[c] |= 1;
        if (cutLevel != nullptr) (*cutLevel)[c] = pieceLevel;
        upCut = true;
        if (worthCutting(size, pieceLevel))
          todo.push_back({root, up, size, pieceLevel, lowerPath(up, root, subtree)});
      } else {
        // A subtree below c, with its sizes as they are, started at w.
        cut[w] |= 1;
        if (cutLevel != nullptr) (*cutLevel)[w] = pieceLevel;
        cutBelow += size;
        if (worthCutting(size, pieceLevel)) todo.push_back({w, w, size, pieceLevel, 0});
      }
    }
    if (j == comps.size()) return;  // c is left alone
    // What is left starts at c.
    level += static_cast<int>(j);
    tot = rest;
    if (!worthCutting(tot, level)) return;
    s = c;
    if (up == 0 || upCut) {
      root = c;
      sz[c] = rest;
      stamp = 0;
      resume = false;
    } else {
      // The sizes from the root down to c, the last walk's path, are
      // lowered: the next walk picks that path up where it still leads.
      stamp = lowerPath(c, root, cutBelow);
      resume = true;
    }
    if (settledAsPath(root, tot, level)) return;
  }
}

void solve(BigVector<int>* levels) {
  stdDep = 0;
  if (n <= 1) return;
  prepare();
  cutLevel = levels;
  if (levels != nullptr) levels->assign(static_cast<std::size_t>(n) + 1, 0);
  const std::size_t vertices = static_cast<std::size_t>(n) + 1;
  walkedCap = levels == nullptr && bfs::label.empty() ? vertices : std::min(kWalked, vertices);
  todo.push_back({1, 1, n, 0, 0});
  while (!todo.empty()) {
    Part part = todo.back();
    todo.pop_back();
    // The depth may have grown past what the part can reach since it was
    // put on the list.
    if (!worthCutting(part.size, part.level)) continue;
    if (settledAsPath(part.root, part.size, part.level)) continue;
    partation(part.root, part.start, part.size, part.level, part.stamp);
  }
  cutLevel = nullptr;
}

void release() {
  BigVector<int>().swap(sz);
  BigVector<std::uint8_t>().swap(cut);
  BigVector<std::uint32_t>().swap(mark);
  BigVector<Part>().swap(todo);
  BigVector<std::uint64_t>().swap(comps);
  BigVector<int>().swap(compVertex);
  BigVector<int>().swap(walked);
}

}  // namespace conquer
