// Full capacity (n = 5004) under a 2 MiB stack: the deepest recursions of the
// given-order check and of the reference decomposition.
#include <gtest/gtest.h>

#include <random>

#include "model.h"
#include "run_checker.h"

namespace {

constexpr int kCapacity = 5004;
constexpr long kStack = 2L * 1024 * 1024;

void expectReport(const Tree& tree, int your, int std, const char* name) {
  SCOPED_TRACE(name);
  RunOptions options;
  options.stackBytes = kStack;
  RunResult got = runChecker(formatTree(tree), options);
  EXPECT_EQ(describeEnd(got), "exit 0");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out, reportText(your, std));
}

Tree pathDeepestFind() {
  // Edges 2..n-1 chain the sets 2 -> 3 -> ... -> n, root n; edge 1 then
  // finds the root from vertex 2, n - 2 links deep.
  Tree tree{kCapacity, {{2, 1}}};
  for (int v = kCapacity - 1; v >= 2; --v)
    tree.edges.emplace_back(v, v + 1);
  return tree;
}

TEST(Capacity, Star) {
  std::mt19937 rng(1);
  Tree star = makeShape(Shape::kStar, kCapacity, rng);
  expectReport(star, kCapacity - 1, kCapacity - 1, "centre 1");
  // The search starts at a leaf and reaches the centre one level down.
  for (auto& [a, b] : star.edges)
    a = b == kCapacity ? 1 : kCapacity;
  expectReport(star, kCapacity - 1, kCapacity - 1, "centre 5004");
}

TEST(Capacity, Paths) {
  std::mt19937 rng(2);
  // ceil(log2(5004)) = 13 balanced cuts.
  expectReport(makeShape(Shape::kPath, kCapacity, rng), kCapacity - 1, 13, "from one end");
  expectReport(pathDeepestFind(), kCapacity - 1, 13, "deepest find");
}

TEST(Capacity, CycleFoundByTheDeepestFind) {
  Tree tree = pathDeepestFind();
  tree.edges[0] = {2, kCapacity};
  RunOptions options;
  options.stackBytes = kStack;
  RunResult got = runChecker(formatTree(tree), options);
  EXPECT_EQ(describeEnd(got), "exit 1");
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "not a tree\n");
}

TEST(Capacity, EveryShapeAgainstTheModel) {
  std::mt19937 rng(3);
  for (Shape shape : kAllShapes) {
    Tree built = makeShape(shape, kCapacity, rng);
    expectReport(built, modelYour(built), modelStd(built), shapeName(shape));
    Tree scrambled = scramble(built, rng);
    expectReport(scrambled, modelYour(scrambled), modelStd(scrambled), shapeName(shape));
  }
}

TEST(Capacity, Broom) {
  std::mt19937 rng(4);
  // A path of 2502 vertices listed from its free end, then 2502 leaves on its
  // other end: every given cut removes one vertex.
  Tree broom = makeShape(Shape::kBroom, kCapacity, rng);
  EXPECT_EQ(modelYour(broom), kCapacity - 1);
  expectReport(broom, kCapacity - 1, modelStd(broom), "built order");
}

}  // namespace
