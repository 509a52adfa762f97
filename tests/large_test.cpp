// Large trees under a 2 MiB stack: the deepest given-order finds, the
// longest runs of cuts at one vertex, and every shape against the model
// where the model is quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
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

// Every shape against the model where the model is quick, one test a shape
// and size so that they run side by side. Scrambled paths and caterpillars
// cut shallowly in both orders: the model checks both depths. Elsewhere the
// given order cuts deep and the model's plain definition would take too
// long; the reference depth is checked wherever it is shallow (at a million
// vertices, the reference cuts a spider's legs and a star of stars about
// sqrt(n) deep: the model takes long there).
struct ModelCase {
  Shape shape;
  int n;
  bool both;  // both depths against the model, or the reference's
};

// The case as ctest's names show it: the shape and the size.
std::string caseName(const ModelCase& c) {
  std::string name = shapeName(c.shape);
  name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
  return name + "_" + std::to_string(c.n);
}

void PrintTo(const ModelCase& c, std::ostream* os) {
  *os << caseName(c);
}

class LargeShapes : public ::testing::TestWithParam<ModelCase> {};

TEST_P(LargeShapes, AgainstTheModel) {
  const ModelCase& c = GetParam();
  std::mt19937 rng(3 + static_cast<unsigned>(c.shape));
  Tree tree = scramble(makeShape(c.shape, c.n, rng), rng);
  if (c.both) {
    expectReport(tree, modelYour(tree), modelStd(tree), shapeName(c.shape));
    return;
  }
  RunResult got = runLarge(tree);
  EXPECT_EQ(describeEnd(got), "exit 0");
  EXPECT_EQ(got.out.substr(got.out.find('\n') + 1),
            "Recursion depth of std solution: " + std::to_string(modelStd(tree)));
}

std::vector<ModelCase> modelCases() {
  std::vector<ModelCase> cases;
  for (int n : {100000, 1000000}) {
    cases.push_back({Shape::kPath, n, true});
    cases.push_back({Shape::kCaterpillar, n, true});
    cases.push_back({Shape::kRandom, n, false});
  }
  for (Shape shape : {Shape::kBinary, Shape::kKary, Shape::kCaterpillarEven, Shape::kSpider,
                      Shape::kSpiderEqual, Shape::kStarOfStars})
    cases.push_back({shape, 100000, false});
  return cases;
}

// ctest names each test by its case, as PrintTo shows it.
INSTANTIATE_TEST_SUITE_P(Sizes, LargeShapes, ::testing::ValuesIn(modelCases()));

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

namespace {

RunResult runLargeWith(const std::string& input, const std::vector<std::string>& args) {
  RunOptions options;
  options.stackBytes = kStack;
  return runChecker(input, options, args);
}

std::size_t countLines(const std::string& text, std::size_t from, std::size_t to) {
  return static_cast<std::size_t>(std::count(text.begin() + from, text.begin() + to, '\n'));
}

TEST(LargeOptions, ExplainAndStdOrderOnAPathAndAStar) {
  constexpr int kN = 1000000;
  std::mt19937 rng(8);
  struct Expected {
    Shape shape;
    int your;
    int std;
  };
  for (Expected e : {Expected{Shape::kPath, kN - 1, 20}, Expected{Shape::kStar, kN - 1, kN - 1}}) {
    SCOPED_TRACE(shapeName(e.shape));
    std::string input = formatTree(makeShape(e.shape, kN, rng));
    RunResult explained = runLargeWith(input, {"--explain"});
    ASSERT_EQ(describeEnd(explained), "exit 0");
    const std::string& out = explained.out;
    std::string head = reportText(e.your, e.std) + "\nDeepest cuts of your solution:\n";
    ASSERT_EQ(out.compare(0, head.size(), head), 0);
    std::size_t stdHeading = out.find("Deepest cuts of std solution:\n");
    ASSERT_NE(stdHeading, std::string::npos);
    EXPECT_EQ(countLines(out, head.size(), stdHeading), static_cast<std::size_t>(e.your));
    EXPECT_EQ(countLines(out, stdHeading, out.size()), static_cast<std::size_t>(e.std) + 1);
    // Listed from the path's end (or the star's centre), each given cut
    // takes one vertex off.
    std::string first = e.shape == Shape::kPath ? "1: edge 1 (1 2) leaves 1 and 999999 vertices\n"
                                                : "1: edge 1 (1 2) leaves 999999 and 1 vertices\n";
    EXPECT_EQ(out.substr(head.size(), first.size()), first);
    std::string last = "999999: edge 999999 (" +
                       std::string(e.shape == Shape::kPath ? "999999" : "1") +
                       " 1000000) leaves 1 and 1 vertices\n";
    EXPECT_EQ(out.substr(stdHeading - last.size(), last.size()), last);

    RunResult order = runLargeWith(input, {"--order=std"});
    ASSERT_EQ(describeEnd(order), "exit 0");
    EXPECT_EQ(order.out.size(), input.size());
    RunResult back = runLargeWith(order.out, {});
    EXPECT_EQ(back.out, reportText(e.std, e.std));
  }
}

TEST(LargeOptions, KnownLeastDepths) {
  std::mt19937 rng(9);
  struct Known {
    const char* name;
    Tree tree;
    int least;
  };
  // A broom: 19 leaves at the end of a path of 2^19 edges. The reference
  // halves the handle again and again and then cuts the bristles one by
  // one; an optimal order cuts the bristles early.
  Tree broom{(1 << 19) + 1 + 19, {}};
  for (int v = 1; v <= (1 << 19); ++v)
    broom.edges.emplace_back(v, v + 1);
  for (int leaf = (1 << 19) + 2; leaf <= broom.n; ++leaf)
    broom.edges.emplace_back((1 << 19) + 1, leaf);
  std::vector<Known> known = {{"path", makeShape(Shape::kPath, 1000000, rng), 20},
                              {"star", makeShape(Shape::kStar, 1000000, rng), 999999},
                              {"broom", broom, 20}};
  for (const Known& k : known) {
    SCOPED_TRACE(k.name);
    std::string input = formatTree(k.tree);
    RunResult got = runLargeWith(input, {"--optimal"});
    ASSERT_EQ(describeEnd(got), "exit 0");
    std::string line = "\nMinimum recursion depth of any solution: " + std::to_string(k.least);
    ASSERT_GE(got.out.size(), line.size());
    EXPECT_EQ(got.out.substr(got.out.size() - line.size()), line);
    RunResult order = runLargeWith(input, {"--order=optimal"});
    ASSERT_EQ(describeEnd(order), "exit 0");
    RunResult back = runLargeWith(order.out, {});
    EXPECT_EQ(back.out.substr(0, back.out.find('\n')),
              "Recursion depth of your solution: " + std::to_string(k.least));
  }
  // The broom's reference depth, for the record: 34 against 20.
  EXPECT_EQ(runLargeWith(formatTree(broom), {}).out,
            reportText(static_cast<int>(broom.edges.size()), 34));
}

}  // namespace
