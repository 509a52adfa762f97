#include "generator/shapes.h"

#include <algorithm>

namespace gen {

const char* const kShapeNames[] = {"path",   "star", "broom",  "caterpillar", "spider",
                                   "binary", "kary", "random", "window",      "stars-of-stars",
                                   "comb",   "hard", nullptr};
const char kShapeList[] =
    "path, star, broom, caterpillar, spider, binary, kary, random, window, stars-of-stars, comb "
    "or hard";

namespace {

// The largest whole number whose square is at most x.
long long squareRoot(long long x) {
  long long r = 0;
  while ((r + 1) * (r + 1) <= x)
    ++r;
  return r;
}

Tree withEdges(int n) {
  Tree tree;
  tree.n = n;
  tree.a.reserve(n > 1 ? static_cast<std::size_t>(n) - 1 : 0);
  tree.b.reserve(tree.a.capacity());
  return tree;
}

// A uniform labelled tree: a uniform Pruefer sequence, decoded in linear
// time; the edges in the order they are decoded, each leaf first.
Tree pruefer(int n, Random& random) {
  Tree tree = withEdges(n);
  if (n < 2) return tree;
  BigVector<int> code(static_cast<std::size_t>(n) - 2);
  for (int& v : code)
    v = static_cast<int>(random.below(static_cast<std::uint32_t>(n)));
  BigVector<int> degree(static_cast<std::size_t>(n), 1);
  for (int v : code)
    ++degree[v];
  int next = 0;
  while (degree[next] != 1)
    ++next;
  int leaf = next;
  for (int v : code) {
    tree.add(leaf + 1, v + 1);
    if (--degree[v] == 1 && v < next) {
      leaf = v;
    } else {
      ++next;
      while (degree[next] != 1)
        ++next;
      leaf = next;
    }
  }
  tree.add(leaf + 1, n);
  return tree;
}

// Legs (or teeth) of as equal lengths as can be: `count` vertices after
// `first`, in `parts` paths hung from the vertex that hangs(k) gives for
// path k.
template <class Hang>
void hangPaths(Tree& tree, int first, int count, int parts, Hang hangs) {
  int v = first;
  for (int k = 0; k < parts; ++k) {
    int length = count / parts + (k < count % parts ? 1 : 0);
    int previous = hangs(k);
    for (int i = 0; i < length; ++i) {
      tree.add(previous, v);
      previous = v++;
    }
  }
}

}  // namespace

long long defaultStar(int n) {
  long long star = 1;
  while ((1LL << star) <= n)
    ++star;
  return std::min<long long>(star, n - 1);
}

long long defaultLegs(int n) {
  return n < 2 ? 0 : std::max(1LL, squareRoot(n - 1));
}

Tree broom(int n, int star) {
  Tree tree = withEdges(n);
  int handle = n - star;  // the path's vertices, the star's centre last
  for (int v = 2; v <= handle; ++v)
    tree.add(v - 1, v);
  for (int v = handle + 1; v <= n; ++v)
    tree.add(handle, v);
  return tree;
}

Tree spider(int n, int legs) {
  Tree tree = withEdges(n);
  if (n > 1) hangPaths(tree, 2, n - 1, legs, [](int) { return 1; });
  return tree;
}

Tree build(Shape shape, int n, const ShapeOptions& options, Random& random) {
  Tree tree = withEdges(n);
  switch (shape) {
    case Shape::kPath:
      for (int v = 2; v <= n; ++v)
        tree.add(v - 1, v);
      return tree;
    case Shape::kStar:
      for (int v = 2; v <= n; ++v)
        tree.add(1, v);
      return tree;
    case Shape::kBroom:
      return broom(n, static_cast<int>(options.star >= 0 ? options.star : defaultStar(n)));
    case Shape::kCaterpillar: {
      // A spine of half the vertices (rounded up), each other vertex a leaf
      // of a uniform spine vertex.
      int spine = (n + 1) / 2;
      for (int v = 2; v <= spine; ++v)
        tree.add(v - 1, v);
      for (int v = spine + 1; v <= n; ++v)
        tree.add(1 + static_cast<int>(random.below(static_cast<std::uint32_t>(spine))), v);
      return tree;
    }
    case Shape::kSpider:
      return spider(n, static_cast<int>(options.legs >= 0 ? options.legs : defaultLegs(n)));
    case Shape::kBinary:
      for (int v = 2; v <= n; ++v)
        tree.add(v / 2, v);
      return tree;
    case Shape::kKary: {
      long long arity = options.arity >= 0 ? options.arity : 3;
      for (int v = 2; v <= n; ++v)
        tree.add(static_cast<int>((v - 2) / arity + 1), v);
      return tree;
    }
    case Shape::kRandom:
      return pruefer(n, random);
    case Shape::kWindow: {
      long long window = options.window >= 0 ? options.window : n;
      for (int v = 2; v <= n; ++v) {
        auto among = static_cast<std::uint32_t>(std::min<long long>(window, v - 1));
        tree.add(v - 1 - static_cast<int>(random.below(among)), v);
      }
      return tree;
    }
    case Shape::kStarsOfStars: {
      // Vertex 1 joined to about sqrt(n - 1) hubs, the other vertices
      // dealt round the hubs as leaves.
      if (n < 2) return tree;
      int hubs = static_cast<int>(std::max(1LL, squareRoot(n - 1)));
      for (int v = 2; v <= hubs + 1; ++v)
        tree.add(1, v);
      for (int v = hubs + 2; v <= n; ++v)
        tree.add(2 + (v - hubs - 2) % hubs, v);
      return tree;
    }
    case Shape::kComb: {
      // A spine of ceil(sqrt(n)) vertices, a tooth (a path) hung from each,
      // the teeth as equal as can be.
      int spine = static_cast<int>(squareRoot(n - 1)) + 1;
      for (int v = 2; v <= spine; ++v)
        tree.add(v - 1, v);
      hangPaths(tree, spine + 1, n - spine, spine, [](int k) { return k + 1; });
      return tree;
    }
    case Shape::kHard:
      break;
  }
  return tree;
}

}  // namespace gen
