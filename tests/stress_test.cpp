// Random trees of several shapes against the test's independent model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>

#include "model.h"
#include "run_checker.h"

namespace {

void expectMatchesModel(const Tree& tree, Layout layout, const std::string& context) {
  std::string input = formatTree(tree, layout);
  RunResult got = runChecker(input);
  bool cyclic = modelHasCycle(tree);
  std::string expectedOut = cyclic ? "" : reportText(modelYour(tree), modelStd(tree));
  std::string expectedErr = cyclic ? "not a tree\n" : "";
  int expectedStatus = cyclic ? 1 : 0;
  if (got.out != expectedOut || got.err != expectedErr ||
      describeEnd(got) != "exit " + std::to_string(expectedStatus)) {
    ADD_FAILURE() << context << "\ninput:\n"
                  << input << "\nexpected (exit " << expectedStatus << "):\n"
                  << expectedOut << expectedErr << "\ngot (" << describeEnd(got) << "):\n"
                  << got.out << got.err;
  }
}

TEST(Stress, ModelAgreesWithTheWorkedExamples) {
  Tree tie{7, {{3, 1}, {7, 2}, {2, 3}, {4, 6}, {6, 5}, {6, 7}}};
  EXPECT_EQ(modelYour(tie), 5);
  EXPECT_EQ(modelStd(tie), 3);
  Tree start{10, {{2, 4}, {6, 1}, {2, 3}, {8, 9}, {2, 10}, {9, 5}, {4, 7}, {7, 1}, {4, 9}}};
  EXPECT_EQ(modelStd(start), 5);
  Tree binary{7, {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}}};
  EXPECT_EQ(modelYour(binary), 4);
  EXPECT_EQ(modelStd(binary), 4);
  EXPECT_TRUE(modelHasCycle(Tree{3, {{1, 1}, {1, 2}}}));
  EXPECT_FALSE(modelHasCycle(binary));
}

TEST(Stress, BinaryTreeOfSevenHasReferenceDepthFourInAnyOrder) {
  // Whatever the listing, the first cut takes an edge at the root (larger
  // half 4) and leaves a 4-vertex star, of depth 3.
  std::mt19937 rng(11);
  Tree binary{7, {{1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}}};
  for (int round = 0; round < 20; ++round) {
    Tree listed = binary;
    std::shuffle(listed.edges.begin(), listed.edges.end(), rng);
    for (auto& [a, b] : listed.edges) {
      if (rng() % 2 == 0) std::swap(a, b);
    }
    RunResult got = runChecker(formatTree(listed));
    EXPECT_EQ(got.out.substr(got.out.find('\n') + 1), "Recursion depth of std solution: 4")
        << formatTree(listed);
  }
}

TEST(Stress, RandomTreesOfEveryShape) {
  std::mt19937 rng(20261215);
  int round = 0;
  for (Shape shape : kAllShapes) {
    for (int n :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 23, 31, 32, 33, 50, 64, 100, 257}) {
      for (int rep = 0; rep < 2; ++rep) {
        Tree tree = scramble(makeShape(shape, n, rng), rng);
        Layout layout = kAllLayouts[round++ % kAllLayouts.size()];
        expectMatchesModel(tree, layout, std::string(shapeName(shape)) + " n=" + std::to_string(n));
      }
    }
  }
}

// A centre with `parts` components of `size` vertices each, of different
// shapes: equal sizes, unequal depths, so which one is cut first matters.
Tree equalParts(int parts, int size, std::mt19937& rng) {
  Tree tree{1 + parts * size, {}};
  int next = 2;
  for (int p = 0; p < parts; ++p) {
    int first = next;
    next += size;
    // Inside the component: a path, a star or a random tree on first..next-1.
    int kind = static_cast<int>(rng() % 3);
    for (int v = first + 1; v < next; ++v) {
      int parent = kind == 0   ? v - 1
                   : kind == 1 ? first
                               : std::uniform_int_distribution<int>(first, v - 1)(rng);
      tree.edges.emplace_back(parent, v);
    }
    // Attached to the centre at a random vertex of it.
    tree.edges.emplace_back(1, std::uniform_int_distribution<int>(first, next - 1)(rng));
  }
  return tree;
}

TEST(Stress, TiesWithTheStartsComponent) {
  // Each vertex in turn becomes vertex 1, where the first search starts: the
  // component that holds the start ties with others at the centre.
  std::mt19937 rng(31);
  for (int parts = 2; parts <= 4; ++parts) {
    for (int size = 2; size <= 6; ++size) {
      for (int rep = 0; rep < 2; ++rep) {
        Tree built = equalParts(parts, size, rng);
        for (int start = 1; start <= built.n; ++start) {
          // Vertex `start` becomes vertex 1; the edges and their endpoints are
          // shuffled, so the lists' orders vary too.
          Tree tree = built;
          for (auto& [a, b] : tree.edges) {
            for (int* v : {&a, &b}) {
              if (*v == start) {
                *v = 1;
              } else if (*v == 1) {
                *v = start;
              }
            }
            if (rng() % 2 == 0) std::swap(a, b);
          }
          std::shuffle(tree.edges.begin(), tree.edges.end(), rng);
          expectMatchesModel(tree, Layout::kLines,
                             std::to_string(parts) + " parts of " + std::to_string(size) +
                                 ", start " + std::to_string(start));
        }
      }
    }
  }
}

TEST(Stress, ShapesInTheirBuiltOrder) {
  // Unscrambled: paths from one end, stars from the centre, deep recursion.
  std::mt19937 rng(7);
  for (Shape shape : kAllShapes) {
    for (int n : {2, 9, 64, 300}) {
      expectMatchesModel(makeShape(shape, n, rng), Layout::kLines,
                         std::string(shapeName(shape)) + " built order n=" + std::to_string(n));
    }
  }
}

TEST(Stress, OneEdgeReplacedByARandomPair) {
  // About half of these close a cycle; the rest are still trees.
  std::mt19937 rng(99);
  for (int round = 0; round < 150; ++round) {
    Shape shape = kAllShapes[round % kAllShapes.size()];
    int n = std::uniform_int_distribution<int>(2, 40)(rng);
    Tree tree = scramble(makeShape(shape, n, rng), rng);
    std::uniform_int_distribution<int> vertex(1, n);
    std::uniform_int_distribution<int> edge(0, n - 2);
    tree.edges[edge(rng)] = {vertex(rng), vertex(rng)};
    expectMatchesModel(tree, Layout::kLines,
                       std::string(shapeName(shape)) + " mutated n=" + std::to_string(n));
  }
}

}  // namespace

namespace {

// Parses "count\na b\n..." as written by --order.
Tree parseTree(const std::string& text) {
  Tree tree;
  std::istringstream in(text);
  in >> tree.n;
  int a = 0;
  int b = 0;
  while (in >> a >> b)
    tree.edges.emplace_back(a, b);
  return tree;
}

// Checks one chain of --explain against the solution's levels per edge: at
// level k it cuts an edge of level k inside the current part, names it as
// given, gives its halves' sizes, and goes on in the deeper half (on a tie
// the first vertex's); the chain ends when that half has no edge.
void expectChain(const Tree& tree, const std::vector<int>& level, std::istringstream& lines,
                 const std::string& heading, const std::string& context) {
  std::string line;
  std::getline(lines, line);
  ASSERT_EQ(line, heading) << context;
  int m = static_cast<int>(tree.edges.size());
  std::vector<char> inPart(m, 1);
  int partSize = tree.n;
  for (int k = 1;; ++k) {
    bool partHasEdges = std::find(inPart.begin(), inPart.end(), 1) != inPart.end();
    std::streampos at = lines.tellg();
    if (!std::getline(lines, line) || line.rfind("Deepest", 0) == 0) {
      ASSERT_FALSE(partHasEdges) << context << ": the chain ends at level " << k - 1;
      lines.seekg(at);
      return;
    }
    int number = 0, edge = 0, a = 0, b = 0, first = 0, second = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "%d: edge %d (%d %d) leaves %d and %d vertices", &number,
                          &edge, &a, &b, &first, &second),
              6)
        << line;
    ASSERT_EQ(number, k) << context;
    ASSERT_TRUE(edge >= 1 && edge <= m && inPart[edge - 1]) << context << ": " << line;
    ASSERT_EQ(level[edge - 1], k) << context << ": " << line;
    ASSERT_EQ(std::make_pair(a, b), tree.edges[edge - 1]) << context;
    ASSERT_EQ(first + second, partSize) << context << ": " << line;
    // The half of the first vertex: the part's edges reachable from a.
    inPart[edge - 1] = 0;
    std::vector<char> inFirst(m, 0);
    std::vector<int> reached{a};
    for (bool grew = true; grew;) {
      grew = false;
      for (int e = 0; e < m; ++e) {
        if (!inPart[e] || inFirst[e]) continue;
        auto [u, v] = tree.edges[e];
        if (std::count(reached.begin(), reached.end(), u) +
            std::count(reached.begin(), reached.end(), v)) {
          inFirst[e] = 1;
          reached.push_back(u);
          reached.push_back(v);
          grew = true;
        }
      }
    }
    int firstEdges = static_cast<int>(std::count(inFirst.begin(), inFirst.end(), 1));
    ASSERT_EQ(first, firstEdges + 1) << context << ": " << line;
    int deepFirst = 0;
    int deepSecond = 0;
    for (int e = 0; e < m; ++e) {
      if (!inPart[e]) continue;
      (inFirst[e] ? deepFirst : deepSecond) =
          std::max(inFirst[e] ? deepFirst : deepSecond, level[e] - k);
    }
    bool goFirst = deepFirst >= deepSecond;
    for (int e = 0; e < m; ++e) {
      if (inPart[e] && static_cast<bool>(inFirst[e]) != goFirst) inPart[e] = 0;
    }
    partSize = goFirst ? first : second;
  }
}

TEST(Stress, ExplainAgainstTheModel) {
  std::mt19937 rng(515);
  for (Shape shape : kAllShapes) {
    for (int n : {1, 2, 3, 5, 8, 13, 21, 34, 60}) {
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      std::string context = std::string(shapeName(shape)) + " n=" + std::to_string(n);
      RunResult got = runChecker(formatTree(tree), {}, {"--explain"});
      ASSERT_EQ(describeEnd(got), "exit 0") << context;
      std::istringstream lines(got.out);
      std::string report = reportText(modelYour(tree), modelStd(tree));
      ASSERT_EQ(got.out.compare(0, report.size() + 1, report + "\n"), 0) << context;
      std::string line;
      std::getline(lines, line);
      std::getline(lines, line);
      expectChain(tree, modelYourLevels(tree), lines, "Deepest cuts of your solution:", context);
      expectChain(tree, modelStdLevels(tree), lines, "Deepest cuts of std solution:", context);
      EXPECT_FALSE(std::getline(lines, line)) << context;
    }
  }
}

TEST(Stress, ReferenceOrderRoundTrip) {
  // Written back in, the reference's order is cut exactly as the reference
  // cuts: "your solution" equals the std solution, which stays the same.
  std::mt19937 rng(616);
  for (Shape shape : kAllShapes) {
    for (int n : {1, 2, 3, 4, 7, 10, 16, 31, 64, 128, 300}) {
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      std::string context = std::string(shapeName(shape)) + " n=" + std::to_string(n);
      RunResult order = runChecker(formatTree(tree), {}, {"--order=std"});
      ASSERT_EQ(describeEnd(order), "exit 0") << context;
      Tree back = parseTree(order.out);
      EXPECT_EQ(back.n, tree.n) << context;
      std::vector<std::pair<int, int>> given = tree.edges;
      std::vector<std::pair<int, int>> written = back.edges;
      std::sort(given.begin(), given.end());
      std::sort(written.begin(), written.end());
      EXPECT_EQ(written, given) << context;
      int std = modelStd(tree);
      EXPECT_EQ(runChecker(order.out).out, reportText(std, std)) << context;
    }
  }
}

}  // namespace
