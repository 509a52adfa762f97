// Large trees under a 2 MiB stack: the deepest given-order finds, the
// longest runs of cuts at one vertex, and every shape against the model
// where the model is quick.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

constexpr long kStack = 2L * 1024 * 1024;

RunResult runLarge(const Tree& tree) {
  RunOptions options;
  options.stackBytes = kStack;
  return runChecker(formatTree(tree), options);
}

void expectReport(const Tree& tree, int your, int std, const std::string& name) {
  SCOPED_TRACE(name + " n=" + std::to_string(tree.n));
  RunResult got = runLarge(tree);
  EXPECT_EQ(describeEnd(got), "exit 0");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out, reportText(your, std));
}

int ceilLog2(int n) {
  int bits = 0;
  while ((1L << bits) < n)
    ++bits;
  return bits;
}

class Large : public ::testing::TestWithParam<int> {};

TEST_P(Large, StarsFromTheCentreAndFromALeaf) {
  int n = GetParam();
  std::mt19937 rng(1);
  Tree star = makeShape(Shape::kStar, n, rng);
  expectReport(star, n - 1, n - 1, "centre 1");
  // Vertex 1 is a leaf: the tree is rooted there and the centre is one below.
  for (auto& [a, b] : star.edges)
    a = b == n ? 1 : n;
  expectReport(star, n - 1, n - 1, "centre n");
}

TEST_P(Large, Paths) {
  int n = GetParam();
  std::mt19937 rng(2);
  expectReport(makeShape(Shape::kPath, n, rng), n - 1, ceilLog2(n), "from one end");
  expectReport(pathDeepestFind(n), n - 1, ceilLog2(n), "deepest find");
}

TEST_P(Large, CycleFoundByTheDeepestFind) {
  Tree tree = pathDeepestFind(GetParam());
  tree.edges[0] = {2, tree.n};
  RunResult got = runLarge(tree);
  EXPECT_EQ(describeEnd(got), "exit 1");
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "not a tree\n");
}

TEST_P(Large, ShapesAgainstTheModel) {
  // Scrambled paths and caterpillars cut shallowly in both orders: the model
  // checks both depths. Elsewhere the given order cuts deep and the model's
  // plain definition would take too long; the reference depth is checked
  // wherever it is shallow.
  int n = GetParam();
  std::mt19937 rng(3);
  for (Shape shape : {Shape::kPath, Shape::kCaterpillar}) {
    Tree tree = scramble(makeShape(shape, n, rng), rng);
    expectReport(tree, modelYour(tree), modelStd(tree), shapeName(shape));
  }
  std::vector<Shape> shallow = {Shape::kRandom};
  if (n <= 100000) {
    // The reference cuts a spider's legs and a star of stars about sqrt(n)
    // deep: the model takes long at a million vertices.
    shallow.insert(shallow.end(), {Shape::kBinary, Shape::kKary, Shape::kCaterpillarEven,
                                   Shape::kSpider, Shape::kSpiderEqual, Shape::kStarOfStars});
  }
  for (Shape shape : shallow) {
    SCOPED_TRACE(std::string(shapeName(shape)) + " n=" + std::to_string(n));
    Tree tree = scramble(makeShape(shape, n, rng), rng);
    RunResult got = runLarge(tree);
    EXPECT_EQ(describeEnd(got), "exit 0");
    EXPECT_EQ(got.out.substr(got.out.find('\n') + 1),
              "Recursion depth of std solution: " + std::to_string(modelStd(tree)));
  }
}

TEST_P(Large, BroomInBuiltOrder) {
  // Listed from the free end of its handle: every given cut removes one
  // vertex. The reference cuts the handle off at the bristles' vertex, then
  // the n - n/2 bristles one by one.
  int n = GetParam();
  std::mt19937 rng(4);
  expectReport(makeShape(Shape::kBroom, n, rng), n - 1, n - n / 2 + 1, "broom");
}

INSTANTIATE_TEST_SUITE_P(Sizes, Large, ::testing::Values(100000, 1000000));

}  // namespace
