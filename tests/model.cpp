/*
 * Builds test trees of many shapes, writes them as text, and works out by plain, slow methods the
 * depths, levels and rankings that tests compare a checker's output with. A typical path runs from
 * makeShape through scramble to formatTree for the input, while modelYour and modelStd take the
 * same tree and reportText turns their depths into the expected output. Vertices count from 1, so
 * arrays over vertices have an unused entry 0, and vectors of levels or ranks are indexed by an
 * edge's place in tree.edges. The depth functions expect a tree, a property that modelHasCycle
 * tests separately. Random choices draw from the caller's generator, so the order of draws decides
 * which tree a seed gives.
 */
#include "model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

const std::vector<Shape> kAllShapes = {
    Shape::kRandom,          Shape::kPath,        Shape::kStar,
    Shape::kCaterpillar,     Shape::kBroom,       Shape::kSpider,
    Shape::kBinary,          Shape::kSpiderEqual, Shape::kStarOfStars,
    Shape::kCaterpillarEven, Shape::kKary,        Shape::kAlternatingPaths,
    Shape::kPowerPaths,      Shape::kNestedStars, Shape::kFewHugeStars,
    Shape::kDeepRandom};

const std::vector<Layout> kAllLayouts = {Layout::kLines, Layout::kOneLine, Layout::kPerNumber,
                                         Layout::kCrlf,  Layout::kGlued,   Layout::kMixedSpace};

const char* shapeName(Shape shape) {
  switch (shape) {
    case Shape::kRandom:
      return "random";
    case Shape::kPath:
      return "path";
    case Shape::kStar:
      return "star";
    case Shape::kCaterpillar:
      return "caterpillar";
    case Shape::kBroom:
      return "broom";
    case Shape::kSpider:
      return "spider";
    case Shape::kBinary:
      return "binary";
    case Shape::kSpiderEqual:
      return "spider-equal";
    case Shape::kStarOfStars:
      return "star-of-stars";
    case Shape::kCaterpillarEven:
      return "caterpillar-even";
    case Shape::kKary:
      return "kary";
    case Shape::kAlternatingPaths:
      return "alternating-paths";
    case Shape::kPowerPaths:
      return "power-paths";
    case Shape::kNestedStars:
      return "nested-stars";
    case Shape::kFewHugeStars:
      return "few-huge-stars";
    case Shape::kDeepRandom:
      return "deep-random";
  }
  return "?";
}

namespace {

// Both bounds are included, and lo must not exceed hi.
int pick(std::mt19937& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Hubs with gadgets: now and then a path to a new hub, otherwise a gadget
// (a path from its end, or a star from its centre) on a random hub.
void gadgets(Shape shape, int n, std::mt19937& rng, std::vector<int>& parent) {
  // Vertex 1 is the first hub, and next is the smallest vertex without a parent yet.
  std::vector<int> hubs{1};
  int next = 2;
  // Hangs up to length new vertices in a row below from and returns the last one. The path stops
  // early when vertex n is used up, which also ends the caller's loop.
  auto attachPath = [&](int from, int length) {
    for (int k = 0; k < length && next <= n; ++k, ++next)
      parent[next] = k == 0 ? from : next - 1;
    return next - 1;
  };
  while (next <= n) {
    int hub = hubs[pick(rng, 0, static_cast<int>(hubs.size()) - 1)];
    // One round in 16 makes a new hub, at the far end of a path of 1 to 40 edges.
    if (pick(rng, 0, 15) == 0) {
      hubs.push_back(attachPath(hub, pick(rng, 1, 40)));
      continue;
    }
    if (shape == Shape::kNestedStars) {
      int centre = next;
      attachPath(hub, 1);
      // The upper bound is itself a random power of two from 1 to 1024, so small and large stars
      // both turn up often. The count is drawn once, before the first leaf is hung.
      for (int leaves = pick(rng, 1, 1 << pick(rng, 0, 10)); leaves > 0 && next <= n; --leaves)
        parent[next++] = centre;
    } else if (shape == Shape::kAlternatingPaths) {
      // Each round appends the bits 10: 2, then 2 * 4 + 2 = 10, then 42, up to 43690 after seven
      // rounds.
      int length = 2;  // 0b10, 0b1010, 0b101010, ...
      for (int more = pick(rng, 0, 7); more > 0; --more)
        length = length * 4 + 2;
      attachPath(hub, length);
    } else {
      // The exponent is odd, from 1 to 15, giving lengths 2, 8, 32 and so on up to 32768.
      attachPath(hub, 1 << (2 * pick(rng, 0, 7) + 1));
    }
  }
}

}  // namespace

// Picks a parent with a smaller number for each vertex from 2 to n, then lists the edges as
// (parent, child) by rising child. That makes the result connected and acyclic whatever the shape.
// With n = 1 there are no edges.
Tree makeShape(Shape shape, int n, std::mt19937& rng, bool randomCounts) {
  Tree tree;
  tree.n = n;
  // parent[v] for v = 2..n, always a smaller number.
  std::vector<int> parent(n + 1, 0);
  int spine = std::max(1, n / 2);
  int root = std::max(1, static_cast<int>(std::sqrt(n)));
  int legs = randomCounts ? pick(rng, 1, root) : root;
  // Equal legs for kSpiderEqual: `legs` of them, `length` long, then the
  // leftover vertices as one more leg.
  int length = std::max(1, (n - 1) / legs);
  int children = randomCounts ? pick(rng, 2, 4) : 2;
  // Drawn whatever the shape, so moving or skipping this draw would change the trees that a seed
  // gives for the other random shapes too. The cap n - 1 keeps hubs 2 to hubs + 1 within the tree.
  int hubs = std::min(n - 1, pick(rng, 2, 6));
  if (shape == Shape::kAlternatingPaths || shape == Shape::kPowerPaths ||
      shape == Shape::kNestedStars) {
    // These shapes grow whole pieces at a time, so the parents are filled in before the loop,
    // whose switch then leaves them alone.
    gadgets(shape, n, rng, parent);
  }
  for (int v = 2; v <= n; ++v) {
    switch (shape) {
      case Shape::kRandom:
        parent[v] = pick(rng, 1, v - 1);
        break;
      case Shape::kPath:
        parent[v] = v - 1;
        break;
      case Shape::kDeepRandom:
        // A parent at most 8 numbers back makes the tree deep, since each step towards the root
        // covers few vertices.
        parent[v] = pick(rng, std::max(1, v - 8), v - 1);
        break;
      case Shape::kStar:
        parent[v] = 1;
        break;
      case Shape::kCaterpillar:
        parent[v] = v <= spine ? v - 1 : pick(rng, 1, spine);
        break;
      case Shape::kBroom:
        // The handle is the path 1 to spine, and the other n - spine vertices all hang on its last
        // vertex.
        parent[v] = v <= spine ? v - 1 : spine;
        break;
      case Shape::kSpider:
        // Vertices are dealt to the legs in turn, so leg lengths differ by at most one. With 3
        // legs, 2, 3 and 4 hang on 1, then 5 on 2, 6 on 3, 7 on 4 and 8 on 5.
        parent[v] = v - 1 <= legs ? 1 : v - legs;
        break;
      case Shape::kBinary:
        parent[v] = v / 2;
        break;
      case Shape::kSpiderEqual: {
        int k = v - 2;  // position among the leg vertices
        int full = legs * length;
        // For n = 12 there are 3 legs of length 3 when counts are not random, so full is 9. Vertex
        // 11 has k = 9 and starts the extra leg at the centre, and vertex 12 follows it.
        if (k >= full) {
          parent[v] = k == full ? 1 : v - 1;
        } else {
          parent[v] = k < legs ? 1 : v - legs;
        }
        break;
      }
      case Shape::kStarOfStars:
        // Vertices 2 to legs + 1 are the inner centres and the rest are dealt to them in turn:
        // with 3 legs, 5 goes to 2, 6 to 3, 7 to 4 and 8 to 2 again.
        parent[v] = v <= legs + 1 ? 1 : 2 + (v - legs - 2) % legs;
        break;
      case Shape::kCaterpillarEven:
        parent[v] = v <= spine ? v - 1 : 1 + (v - spine - 1) % spine;
        break;
      case Shape::kKary:
        // Numbered level by level: with 3 children, vertices 2 to 4 hang on 1 and 5 to 7 on 2.
        parent[v] = (v - 2) / children + 1;
        break;
      case Shape::kFewHugeStars:
        parent[v] = v <= hubs + 1 ? 1 : pick(rng, 2, hubs + 1);
        break;
      case Shape::kAlternatingPaths:
      case Shape::kPowerPaths:
      case Shape::kNestedStars:
        break;  // built above
    }
  }
  for (int v = 2; v <= n; ++v)
    tree.edges.emplace_back(parent[v], v);
  return tree;
}

// For n = 5 the order is (2 1), (4 5), (3 4), (2 3). Each cut in turn takes an end vertex off what
// is left, so the given order has depth n - 1. Needs n of at least 2, since the edge (2 1) is put
// in regardless.
Tree pathDeepestFind(int n) {
  Tree tree{n, {{2, 1}}};
  for (int v = n - 1; v >= 2; --v)
    tree.edges.emplace_back(v, v + 1);
  return tree;
}

// Gives a tree of the same form with new vertex numbers, edge order and edge directions. The input
// stays as it was, because the swap works on copies of the ends.
Tree scramble(const Tree& tree, std::mt19937& rng) {
  std::vector<int> label(tree.n + 1);
  std::iota(label.begin(), label.end(), 0);
  // Entry 0 stays out of the shuffle, so no vertex can be given the number 0.
  std::shuffle(label.begin() + 1, label.end(), rng);
  Tree out;
  out.n = tree.n;
  for (auto [a, b] : tree.edges) {
    if (pick(rng, 0, 1) == 1) std::swap(a, b);
    out.edges.emplace_back(label[a], label[b]);
  }
  std::shuffle(out.edges.begin(), out.edges.end(), rng);
  return out;
}

// Puts n and the edge ends in one list and varies only what stands between them, so each layout
// carries the same numbers in the same order.
std::string formatTree(const Tree& tree, Layout layout) {
  std::vector<std::string> numbers{std::to_string(tree.n)};
  for (auto [a, b] : tree.edges) {
    numbers.push_back(std::to_string(a));
    numbers.push_back(std::to_string(b));
  }
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Index 0 holds n, so odd indices are first ends of edges and later even ones are second ends.
    bool edgeStart = i % 2 == 1;
    if (i > 0) {
      switch (layout) {
        case Layout::kLines:
          text += edgeStart ? "\n" : " ";
          break;
        case Layout::kOneLine:
          text += " ";
          break;
        case Layout::kPerNumber:
          text += "\n";
          break;
        case Layout::kCrlf:
          text += edgeStart ? "\r\n" : " ";
          break;
        // A plus sign right after a number starts the next one.
        case Layout::kGlued:
          // A minus sign already marks where a number starts, so a plus is added just for the
          // others: n = 3 with edges (1 2) and (2 3) becomes 3+1+2+2+3.
          text += numbers[i][0] == '-' ? "" : "+";
          break;
        case Layout::kMixedSpace:
          text += i % 3 == 0 ? "\t\v" : (i % 3 == 1 ? "\f \r\n" : "  ");
          break;
      }
    }
    text += numbers[i];
  }
  // The layouts other than kCrlf and kLines end right after the last digit, with no line break.
  if (layout == Layout::kCrlf) text += "\r\n";
  if (layout == Layout::kLines) text += "\n";
  return text;
}

// Counts components with a search from each vertex not yet seen. The ends of the edges must lie in
// 1 to n.
bool modelHasCycle(const Tree& tree) {
  // n - 1 edges without a cycle leave exactly n - (n - 1) = 1 component.
  std::vector<std::vector<int>> adj(tree.n + 1);
  for (auto [a, b] : tree.edges) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  std::vector<char> seen(tree.n + 1, 0);
  int components = 0;
  for (int s = 1; s <= tree.n; ++s) {
    if (seen[s]) continue;
    ++components;
    std::vector<int> todo{s};
    seen[s] = 1;
    while (!todo.empty()) {
      int v = todo.back();
      todo.pop_back();
      for (int w : adj[v]) {
        if (!seen[w]) {
          seen[w] = 1;
          todo.push_back(w);
        }
      }
    }
  }
  // Without a cycle each edge joins two components, leaving n minus the number of edges. An edge
  // that closes a cycle, repeats another or joins a vertex to itself joins nothing, so the count
  // comes out higher. For n = 3 with (1 2) listed twice there are 2 components against 3 - 2 = 1.
  return components != tree.n - static_cast<int>(tree.edges.size());
}

std::vector<int> degrees(const Tree& tree) {
  std::vector<int> degree(tree.n + 1, 0);
  for (auto [a, b] : tree.edges) {
    ++degree[a];
    ++degree[b];
  }
  return degree;
}

namespace {

// The same tree with its vertices numbered in the order a search from
// vertex 1, going on from the vertex it found last, finds them (vertex 1
// stays 1, and vertices it does not reach follow in their own order); the
// edges keep their order and their ends' order. The searches below depend
// only on which edges meet where, on the edges' order and on the vertex
// they start from, so they give the same results on it; and they read
// memory nearly in order on it, where shuffled labels make every step a
// cache miss.
Tree inSearchOrder(const Tree& tree) {
  // Each vertex's neighbours, in the edges' order: start[v] up to
  // start[v + 1] in ends.
  std::vector<int> start = degrees(tree), ends(2 * tree.edges.size());
  // One more entry gives vertex n an end for its range. After the sums start[v] is the end of v's
  // range, and the filling below moves it down to the beginning. For the path 1-2-3 the sums are
  // 0, 1, 3, 4, 4 and the filling leaves 0, 0, 1, 3, 4.
  start.push_back(0);
  for (int v = 1; v <= tree.n + 1; ++v)
    start[v] += start[v - 1];
  // Ranges are filled from their ends, so going through the edges backwards leaves each vertex's
  // neighbours in input order.
  for (int e = static_cast<int>(tree.edges.size()) - 1; e >= 0; --e) {
    ends[--start[tree.edges[e].first]] = tree.edges[e].second;
    ends[--start[tree.edges[e].second]] = tree.edges[e].first;
  }
  std::vector<int> label(tree.n + 1, 0);
  int next = 0;
  std::vector<int> stack;
  for (int root = 1; root <= tree.n; ++root) {
    if (label[root] != 0) continue;
    label[root] = ++next;
    stack.push_back(root);
    while (!stack.empty()) {
      int v = stack.back();
      stack.pop_back();
      // Neighbours are pushed from last to first, so the first listed one is on top and is
      // searched next. Labelling a vertex when it is pushed keeps it from being pushed twice.
      for (int k = start[v + 1] - 1; k >= start[v]; --k)
        if (label[ends[k]] == 0) {
          label[ends[k]] = ++next;
          stack.push_back(ends[k]);
        }
    }
  }
  Tree relabelled{tree.n, {}};
  relabelled.edges.reserve(tree.edges.size());
  for (auto [a, b] : tree.edges)
    relabelled.edges.emplace_back(label[a], label[b]);
  return relabelled;
}

}  // namespace

// Depth of the recursion that cuts each part at its earliest listed edge. The path 1-2-3-4 listed
// from one end gives 3; listed with its middle edge first it gives 2. Each cut looks through its
// whole part again, so the time grows with the square of n when cuts take off one vertex each.
int modelYour(const Tree& input) {
  const Tree tree = inSearchOrder(input);
  // A part is its edge indices in input order, with its nesting level; the
  // depth is the deepest level at which a part still has an edge to cut.
  struct Part {
    std::vector<int> edges;
    int level;
  };
  std::vector<Part> todo;
  std::vector<int> all(tree.edges.size());
  std::iota(all.begin(), all.end(), 0);
  todo.push_back({all, 0});
  // Each list's room taken in the vertices' order, so that it lies in order.
  std::vector<std::vector<int>> adj(tree.n + 1);
  std::vector<int> degree = degrees(tree);
  for (int v = 1; v <= tree.n; ++v)
    adj[v].reserve(degree[v]);
  std::vector<char> reached(tree.n + 1, 0);
  int depth = 0;
  while (!todo.empty()) {
    Part part = std::move(todo.back());
    todo.pop_back();
    if (part.edges.empty()) continue;
    depth = std::max(depth, part.level + 1);
    // Leaving the cut edge out of the lists is what separates the two sides in the search below.
    std::vector<int> rest(part.edges.begin() + 1, part.edges.end());
    for (int e : rest) {
      adj[tree.edges[e].first].push_back(tree.edges[e].second);
      adj[tree.edges[e].second].push_back(tree.edges[e].first);
    }
    int start = tree.edges[part.edges[0]].first;
    std::vector<int> seen{start};
    reached[start] = 1;
    // The list grows while it is walked, so it serves as the search queue and also records which
    // marks to take back.
    for (size_t i = 0; i < seen.size(); ++i) {
      for (int w : adj[seen[i]]) {
        if (!reached[w]) {
          reached[w] = 1;
          seen.push_back(w);
        }
      }
    }
    Part near{{}, part.level + 1};
    Part far{{}, part.level + 1};
    // With the cut edge gone, both ends of any other edge lie on the same side, so testing one end
    // is enough.
    for (int e : rest)
      (reached[tree.edges[e].first] ? near : far).edges.push_back(e);
    // Undoing just the marks and lists that this part touched keeps the cost of a cut in line with
    // the part's size rather than with n.
    for (int v : seen)
      reached[v] = 0;
    for (int e : rest) {
      adj[tree.edges[e].first].clear();
      adj[tree.edges[e].second].clear();
    }
    todo.push_back(std::move(near));
    todo.push_back(std::move(far));
  }
  return depth;
}

// A tree with one vertex has no levels to take a maximum of, hence the 0.
int modelStd(const Tree& tree) {
  std::vector<int> level = modelStdLevels(tree);
  return level.empty() ? 0 : *std::max_element(level.begin(), level.end());
}

// Level, counted from 1, at which each edge is cut when each part is cut at the edge that leaves
// the smallest larger half. Relabelling keeps the edge indices, so the result fits the caller's
// tree.
std::vector<int> modelStdLevels(const Tree& input) {
  const Tree tree = inSearchOrder(input);
  // Neighbours with the edge index, in the input order of the edges (each
  // list's room taken in the vertices' order, so that it lies in order).
  std::vector<std::vector<std::pair<int, int>>> adj(tree.n + 1);
  std::vector<int> degree = degrees(tree);
  for (int v = 1; v <= tree.n; ++v)
    adj[v].reserve(degree[v]);
  for (int e = 0; e < static_cast<int>(tree.edges.size()); ++e) {
    auto [a, b] = tree.edges[e];
    adj[a].emplace_back(b, e);
    adj[b].emplace_back(a, e);
  }
  std::vector<char> cut(tree.edges.size(), 0);
  std::vector<int> size(tree.n + 1, 0);
  struct Part {
    int start;
    int level;
  };
  // Vertex 1 stays 1 in the relabelled tree, so the first search starts where it would in the
  // input. The starting vertex matters because it settles the order in which ties are met.
  std::vector<Part> todo{{1, 0}};
  std::vector<int> level(tree.edges.size(), 0);
  while (!todo.empty()) {
    Part part = todo.back();
    todo.pop_back();
    // Iterative depth-first search; an edge is judged when its lower end is
    // finished, so candidates come out in post-order.
    struct Frame {
      int vertex;
      int viaEdge;
      size_t next;
    };
    struct Candidate {
      int upper;
      int lower;
      int edge;
    };
    std::vector<Candidate> judged;
    std::vector<Frame> stack{{part.start, -1, 0}};
    size[part.start] = 1;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next < adj[top.vertex].size()) {
        auto [w, e] = adj[top.vertex][top.next++];
        // Edges cut earlier are what bounds the part. The edge the search came by is recognised by
        // index, not by vertex.
        if (e == top.viaEdge || cut[e]) continue;
        // Sizes from an earlier search may still be here, so each vertex starts again from 1.
        size[w] = 1;
        stack.push_back({w, e, 0});
        continue;
      }
      // Copied because top refers into the stack and is no longer valid after the pop.
      Frame done = top;
      stack.pop_back();
      if (!stack.empty()) {
        size[stack.back().vertex] += size[done.vertex];
        judged.push_back({stack.back().vertex, done.vertex, done.viaEdge});
      }
    }
    if (judged.empty()) continue;
    // The start's size is complete once the search ends and counts the part's vertices, so the
    // upper side of an edge is total minus the lower size.
    int total = size[part.start];
    const Candidate* best = nullptr;
    int bestLarger = 0;
    for (const Candidate& c : judged) {
      int larger = std::max(size[c.lower], total - size[c.lower]);
      // The strict comparison keeps the first candidate on a tie. On the path 1-2-3 the edge (2 3)
      // is judged first and both edges leave a larger half of 2, so (2 3) is cut. Since ties
      // follow the search order, relisting the edges can change the depth.
      if (best == nullptr || larger < bestLarger) {
        best = &c;
        bestLarger = larger;
      }
    }
    cut[best->edge] = 1;
    level[best->edge] = part.level + 1;
    // The upper part is pushed last and so is handled first. The order does not affect the levels,
    // as the two parts share no uncut edge.
    todo.push_back({best->lower, part.level + 1});
    todo.push_back({best->upper, part.level + 1});
  }
  return level;
}

// The text has no newline after its second line; reportLines adds one where it is wanted.
std::string reportText(int your, int std) {
  return "Recursion depth of your solution: " + std::to_string(your) +
         "\nRecursion depth of std solution: " + std::to_string(std);
}

// Least depth over all cutting orders: a set of edges costs 1 plus the worse of its two halves,
// minimised over the edge cut first. For a path of 3 edges, cutting the middle gives 1 + max(1, 1)
// = 2 and cutting an end gives 1 + max(0, 2) = 3, so the answer is 2. It is for small trees: edges
// must fit an unsigned mask, and memo has 2^m entries, 4 MiB of ints for m = 20.
int modelLeast(const Tree& tree) {
  int m = static_cast<int>(tree.edges.size());
  if (m == 0) return 0;
  // Edges sharing a vertex, as bit masks.
  std::vector<unsigned> touching(m, 0);
  for (int a = 0; a < m; ++a) {
    for (int b = 0; b < m; ++b) {
      auto [u, v] = tree.edges[a];
      auto [x, y] = tree.edges[b];
      if (a != b && (u == x || u == y || v == x || v == y)) touching[a] |= 1u << b;
    }
  }
  // The edges of `set` connected to edge `from` within it.
  auto component = [&](unsigned set, int from) {
    unsigned reached = 1u << from;
    unsigned frontier = reached;
    while (frontier != 0) {
      int e = __builtin_ctz(frontier);
      frontier &= frontier - 1;
      // Leaving out the edges already reached means each edge enters the frontier once, so the
      // loop ends.
      unsigned fresh = touching[e] & set & ~reached;
      reached |= fresh;
      frontier |= fresh;
    }
    return reached;
  };
  std::vector<int> memo(std::size_t{1} << m, -1);
  memo[0] = 0;
  // Depth-first over the sets, with an explicit stack of sets to finish.
  std::vector<unsigned> todo{(1u << m) - 1};
  while (!todo.empty()) {
    unsigned set = todo.back();
    // Several sets can ask for the same half before it is done, so later copies on the stack are
    // simply dropped.
    if (memo[set] >= 0) {
      todo.pop_back();
      continue;
    }
    int best = 1 << 30;
    bool ready = true;
    for (unsigned rest = set; rest != 0; rest &= rest - 1) {
      int e = __builtin_ctz(rest);
      unsigned others = set & ~(1u << e);
      // The halves: the edges of the part on each side of e.
      unsigned side = 0;
      // Gathers what hangs on the first end of e. In a tree, the edges left over are then the half
      // at its second end, and either half may be empty, with depth 0.
      for (unsigned near = touching[e] & others; near != 0; near &= near - 1) {
        int f = __builtin_ctz(near);
        auto [u, v] = tree.edges[e];
        auto [x, y] = tree.edges[f];
        if (x == u || y == u) side |= component(others, f);
      }
      unsigned other = others & ~side;
      // A missing half goes on top and the set stays below it, to be scanned again once its halves
      // are known. A half lacks at least edge e, so the sets shrink until they reach the empty
      // one.
      for (unsigned half : {side, other}) {
        if (memo[half] < 0) {
          todo.push_back(half);
          ready = false;
        }
      }
      if (ready) best = std::min(best, 1 + std::max(memo[side], memo[other]));
    }
    // After a pass with a missing half, best covers only some of the cuts, so it is stored only
    // when no half was missing.
    if (ready) {
      memo[set] = best;
      todo.pop_back();
    }
  }
  return memo[(1u << m) - 1];
}

// Checks that any two edges of equal rank have an edge of larger rank between them. Ranks 1, 2, 1
// along a path pass; 2, 1, 2 fail, as the walk from the first edge crosses the 1 and meets the
// other 2. The walk keeps no visited marks, so it relies on the tree having no cycle.
bool modelIsRanking(const Tree& tree, const std::vector<int>& rank) {
  int m = static_cast<int>(tree.edges.size());
  std::vector<std::vector<std::pair<int, int>>> adj(tree.n + 1);
  for (int e = 0; e < m; ++e) {
    if (rank[e] < 1) return false;
    adj[tree.edges[e].first].emplace_back(tree.edges[e].second, e);
    adj[tree.edges[e].second].emplace_back(tree.edges[e].first, e);
  }
  // From each edge, walk outwards over edges of smaller rank only: meeting
  // another edge of the same rank means no larger rank lies between them.
  for (int e = 0; e < m; ++e) {
    // Both walks start with e as the edge they came by, so neither crosses e or mistakes it for
    // another edge of its own rank.
    std::vector<std::pair<int, int>> stack{{tree.edges[e].first, e}, {tree.edges[e].second, e}};
    while (!stack.empty()) {
      auto [v, via] = stack.back();
      stack.pop_back();
      for (auto [w, f] : adj[v]) {
        if (f == via) continue;
        if (rank[f] == rank[e]) return false;
        if (rank[f] < rank[e]) stack.emplace_back(w, f);
      }
    }
  }
  return true;
}

// Turns a ranking into a cutting order. In a valid ranking each part has a single edge of highest
// rank, which comes first here, so each cut lowers the highest rank left and the depth is at most
// the largest rank. Ranks 1, 2, 1 on a path put the middle edge first, for depth 2.
Tree modelByDecreasingRank(const Tree& tree, const std::vector<int>& rank) {
  std::vector<int> order(tree.edges.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so edges of equal rank keep their input order and the result is fully determined.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank[a] > rank[b]; });
  Tree out{tree.n, {}};
  for (int e : order)
    out.edges.push_back(tree.edges[e]);
  return out;
}

// Follows the same rule as modelYour but records the level of each edge, counting from 1, so the
// largest entry equals modelYour's depth. It searches with plain lists and repeated passes, which
// suits small trees.
std::vector<int> modelYourLevels(const Tree& tree) {
  // Each part is cut at its earliest edge; the halves are found by a search
  // over the part's other edges.
  int m = static_cast<int>(tree.edges.size());
  std::vector<int> level(m, 0);
  struct Part {
    std::vector<int> edges;
    int level;
  };
  std::vector<int> all(m);
  std::iota(all.begin(), all.end(), 0);
  std::vector<Part> todo{{all, 1}};
  while (!todo.empty()) {
    Part part = std::move(todo.back());
    todo.pop_back();
    if (part.edges.empty()) continue;
    int cut = part.edges[0];
    level[cut] = part.level;
    std::vector<int> near{tree.edges[cut].first};
    std::vector<int> inNear;
    std::vector<int> rest(part.edges.begin() + 1, part.edges.end());
    bool grew = true;
    std::vector<char> taken(rest.size(), 0);
    // An edge may be listed before the one that links it to the near side, so passes repeat until
    // one adds nothing. From vertex 2, with (3 4) listed before (2 3), the first pass takes (2 3)
    // and the second takes (3 4).
    while (grew) {
      grew = false;
      for (std::size_t k = 0; k < rest.size(); ++k) {
        if (taken[k]) continue;
        auto [a, b] = tree.edges[rest[k]];
        bool touches = std::find(near.begin(), near.end(), a) != near.end() ||
                       std::find(near.begin(), near.end(), b) != near.end();
        if (touches) {
          taken[k] = 1;
          near.push_back(a);
          near.push_back(b);
          grew = true;
        }
      }
    }
    Part first{{}, part.level + 1};
    Part second{{}, part.level + 1};
    for (std::size_t k = 0; k < rest.size(); ++k)
      (taken[k] ? first : second).edges.push_back(rest[k]);
    todo.push_back(std::move(first));
    todo.push_back(std::move(second));
  }
  return level;
}

// Accepts a count equal to n, then count - 1 pairs with both ends in 1 to count, then nothing but
// whitespace. It does not check that the edges form a tree. Edges are appended to the caller's
// list as they are read, so a false result can leave some of them there.
bool modelReadAnswer(const std::string& text, int n, std::vector<std::pair<int, int>>& edges) {
  size_t pos = 0;
  // Takes one number with an optional sign and fails if no digit follows. No space is needed
  // before a sign, so 1+2 reads as 1 and then 2, as in the kGlued layout.
  auto next = [&](long long& value) {
    while (pos < text.size() && std::string(" \t\n\v\f\r").find(text[pos]) != std::string::npos)
      ++pos;
    size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t digits = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
      ++pos;
    if (pos == digits) return false;
    std::string number = text.substr(digits, pos - digits);
    // Drops leading zeros but keeps the last digit: 007 becomes 7 and 000 becomes 0. Without this,
    // zeros would count towards the length tested next.
    number.erase(0, std::min(number.find_first_not_of('0'), number.size() - 1));
    // Longer numbers could overflow std::stoll, so they become 2^40, which with either sign falls
    // outside the ranges accepted below.
    value = number.size() > 12 ? 1LL << 40 : std::stoll(number);
    if (text[start] == '-') value = -value;
    return true;
  };
  long long count = 0;
  if (!next(count) || count < -2147483648LL || count > 2147483647LL) return false;
  for (long long i = 1; i < count; ++i) {
    long long a = 0;
    long long b = 0;
    if (!next(a) || a < 1 || a > count || !next(b) || b < 1 || b > count) return false;
    // With a different count the pairs are still read and checked, but the answer is refused at
    // the end, so none are kept.
    if (count == n) edges.push_back({static_cast<int>(a), static_cast<int>(b)});
  }
  while (pos < text.size() && std::string(" \t\n\v\f\r").find(text[pos]) != std::string::npos)
    ++pos;
  return pos == text.size() && count == n;
}

// Makes one or two small random changes to a copy of the text. The result can still be a valid
// answer, or even the same text, as when a digit is replaced by itself or nothing is cut out.
std::string mutateOutput(std::string text, std::mt19937& rng) {
  const std::vector<std::string> odd = {
      "0",   "7", "-1",  "+2",   "2147483648",          "x", std::string(1, '\0'),
      "007", "",  "1 2", "\r\n", "99999999999999999999"};
  int mutations = 1 + static_cast<int>(rng() % 2);
  for (int k = 0; k < mutations; ++k) {
    // The position may be just past the last character, where inserting and erasing are still
    // allowed but there is no digit to change.
    size_t at = rng() % (text.size() + 1);
    switch (rng() % 4) {
      case 0:  // a piece put in
        // The spaces separate the piece from its surroundings, so a 7 put inside 12 gives 1 7 2.
        text.insert(at, " " + odd[rng() % odd.size()] + " ");
        break;
      case 1:  // a piece cut out
        text.erase(at, rng() % 4);
        break;
      case 2:  // a digit changed
        if (at < text.size() && text[at] >= '0' && text[at] <= '9')
          text[at] = static_cast<char>('0' + rng() % 10);
        break;
      default:  // text after the end
        // No space goes in front, so a digit added after a final digit makes that number longer.
        text += odd[rng() % odd.size()];
        break;
    }
  }
  return text;
}

// Lists the cuts on one deepest line of the recursion, from the first cut down. The levels must
// come from a cutting of this tree and count from 1, so that the part left at step k has one edge
// of level k. A tree without edges gives an empty chain.
std::vector<int> modelChain(const Tree& tree, const std::vector<int>& level) {
  int m = static_cast<int>(tree.edges.size());
  std::vector<char> inPart(m, 1);
  std::vector<int> chain;
  for (int k = 1;; ++k) {
    int cut = -1;
    for (int e = 0; e < m; ++e) {
      if (inPart[e] && level[e] == k) cut = e;
    }
    if (cut < 0) return chain;
    chain.push_back(cut);
    inPart[cut] = 0;
    std::vector<char> inFirst(m, 0);
    std::vector<int> reached{tree.edges[cut].first};
    for (bool grew = true; grew;) {
      grew = false;
      for (int e = 0; e < m; ++e) {
        auto [u, v] = tree.edges[e];
        // Edges of the current part are gathered from the cut's first end, again in passes until
        // nothing new is reached. Those not reached lie on its second end's side.
        if (inPart[e] && !inFirst[e] &&
            std::count(reached.begin(), reached.end(), u) +
                std::count(reached.begin(), reached.end(), v)) {
          inFirst[e] = 1;
          reached.push_back(u);
          reached.push_back(v);
          grew = true;
        }
      }
    }
    int deepFirst = 0;
    int deepSecond = 0;
    for (int e = 0; e < m; ++e) {
      if (inPart[e])
        (inFirst[e] ? deepFirst : deepSecond) =
            std::max(inFirst[e] ? deepFirst : deepSecond, level[e]);
    }
    // The side with the deeper level holds the rest of the chain, and a tie goes to the side of
    // the cut's first end. For path levels 2, 1, 3, 2 the chain takes the second edge, then the
    // fourth, then the third.
    bool goFirst = deepFirst >= deepSecond;
    for (int e = 0; e < m; ++e) {
      // Edges of the other side leave the part for good, so a cut of the next level over there
      // cannot be picked up by mistake.
      if (static_cast<bool>(inFirst[e]) != goFirst) inPart[e] = 0;
    }
  }
}
