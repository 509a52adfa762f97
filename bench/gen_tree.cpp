// Writes a tree of a given shape and size to standard output.
//   gen_tree SHAPE N [SEED]
// SHAPE: star, path, path-random, path-deepest-find, random, broom, spider,
// spider-equal, caterpillar, binary, star-of-stars, and three that stress the
// least-depth merges: alternating-paths, power-paths, nested-stars; and
// few-huge-stars (vertex 1 joined to 2 to 6 hubs, every other vertex a leaf
// of a random hub), star-random, broom-random and deep-random (vertex v
// joined to a random one of the 8 vertices before it).
// star, path and broom keep their built order (a star from its centre, a path
// and a broom from the free end of the path); path-deepest-find is the path
// listed so that the given-order check's find walks n - 2 links; the others
// get random labels, edge order and orientation. spider-equal has
// floor(sqrt(n)) legs of one length, star-of-stars floor(sqrt(n)) equal stars.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "model.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gen_tree SHAPE N [SEED]\n");
    return 2;
  }
  std::string name = argv[1];
  int n = std::atoi(argv[2]);
  if (n < 2) {
    std::fprintf(stderr, "gen_tree: N must be at least 2\n");
    return 2;
  }
  std::mt19937 rng(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u);
  struct Entry {
    const char* name;
    Shape shape;
    bool scrambled;
  };
  const Entry entries[] = {
      {"star", Shape::kStar, false},
      {"path", Shape::kPath, false},
      {"path-random", Shape::kPath, true},
      {"random", Shape::kRandom, true},
      {"broom", Shape::kBroom, false},
      {"spider", Shape::kSpider, true},
      {"spider-equal", Shape::kSpiderEqual, true},
      {"caterpillar", Shape::kCaterpillar, true},
      {"binary", Shape::kBinary, true},
      {"star-of-stars", Shape::kStarOfStars, true},
      {"alternating-paths", Shape::kAlternatingPaths, true},
      {"power-paths", Shape::kPowerPaths, true},
      {"nested-stars", Shape::kNestedStars, true},
      {"few-huge-stars", Shape::kFewHugeStars, true},
      {"star-random", Shape::kStar, true},
      {"broom-random", Shape::kBroom, true},
      {"deep-random", Shape::kDeepRandom, true},
  };
  Tree tree;
  if (name == "path-deepest-find") {
    tree = pathDeepestFind(n);
  } else {
    const Entry* found = nullptr;
    for (const Entry& e : entries) {
      if (name == e.name) found = &e;
    }
    if (found == nullptr) {
      std::fprintf(stderr, "gen_tree: unknown shape %s\n", name.c_str());
      return 2;
    }
    tree = makeShape(found->shape, n, rng, false);
    if (found->scrambled) tree = scramble(tree, rng);
  }
  std::string text = formatTree(tree);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
