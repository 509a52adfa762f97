// The shapes of tree the generator writes, each built in its own numbering:
// vertices 1..n, rooted at vertex 1, edge i joining a[i] (towards the root
// where the shape has one) and b[i].
#pragma once

#include <cstdint>

#include "big_vector.h"
#include "generator/random.h"

namespace gen {

struct Tree {
  int n = 1;
  BigVector<int> a;
  BigVector<int> b;
  void add(int u, int v) {
    a.push_back(u);
    b.push_back(v);
  }
};

enum class Shape {
  kPath,
  kStar,
  kBroom,
  kCaterpillar,
  kSpider,
  kBinary,
  kKary,
  kRandom,
  kWindow,
  kStarsOfStars,
  kComb,
  kHard
};

// The shapes' names as the command line takes them, in Shape's order, and
// their list as messages show it.
extern const char* const kShapeNames[];
extern const char kShapeList[];

// The shapes' options, as given; -1 for one not given.
struct ShapeOptions {
  long long star = -1;    // broom: the star's leaves
  long long legs = -1;    // spider: the legs
  long long arity = -1;   // kary: the children of each inner vertex
  long long window = -1;  // window: the vertices a parent is drawn among
  long long effort = -1;  // hard: the work the search may do
};

// The defaults where an option is not given: a broom's star of
// floor(log2 n) + 1 leaves (at most n - 1), a spider's floor(sqrt(n - 1))
// legs (at least 1 from n = 2 on), 3 children, a window of n (a uniform
// recursive tree).
long long defaultStar(int n);
long long defaultLegs(int n);

// A tree of the shape (every shape but hard) with n vertices; draws from
// random where the shape is random. The options must fit n.
Tree build(Shape shape, int n, const ShapeOptions& options, Random& random);

// Shapes built from a few numbers, for the hard search as well.
Tree broom(int n, int star);
Tree spider(int n, int legs);

}  // namespace gen
