// The least depth of any order against a brute force: in this process for
// every labelled tree up to 8 vertices and random small trees, and through
// the binary for the option, the written order and larger trees.
#include "optimum.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bfs_tree.h"
#include "checker.h"
#include "in_process.h"
#include "model.h"
#include "run_checker.h"

namespace {

struct Least {
  int depth = 0;
  std::vector<int> rank;  // per edge, in input order
};

// The program's own computation, driven directly.
Least leastInProcess(const Tree& tree) {
  storeTree(tree);
  Least least;
  if (n <= 1) return least;
  buildAdjacency(X, Y);
  bfs::number(true);
  BigVector<int> byLowerEnd;
  least.depth = optimum::solve(&byLowerEnd);
  BigVector<int> byEdge = bfs::byInputEdge(byLowerEnd);
  bfs::releaseLabels();
  bfs::releaseLists();
  least.rank.assign(byEdge.begin() + 1, byEdge.end());
  return least;
}

// The tree of a Pruefer sequence (values 1..n), edges in decoding order.
Tree fromPruefer(int n, const std::vector<int>& code) {
  Tree tree{n, {}};
  std::vector<int> degree(n + 1, 1);
  for (int v : code)
    ++degree[v];
  for (int v : code) {
    int leaf = 1;
    while (degree[leaf] != 1)
      ++leaf;
    tree.edges.emplace_back(leaf, v);
    --degree[leaf];
    --degree[v];
  }
  int u = 0;
  for (int v = 1; v <= n; ++v) {
    if (degree[v] == 1) {
      if (u == 0) {
        u = v;
      } else {
        tree.edges.emplace_back(u, v);
      }
    }
  }
  return tree;
}

void expectOptimal(const Tree& tree, const std::string& context) {
  Least got = leastInProcess(tree);
  int expected = modelLeast(tree);
  ASSERT_EQ(got.depth, expected) << context << "\n" << formatTree(tree);
  ASSERT_TRUE(modelIsRanking(tree, got.rank)) << context << "\n" << formatTree(tree);
  for (int r : got.rank)
    ASSERT_LE(r, expected) << context;
  ASSERT_EQ(modelYour(modelByDecreasingRank(tree, got.rank)), expected) << context << "\n"
                                                                        << formatTree(tree);
}

TEST(Optimum, BruteForceAgreesWithKnownValues) {
  std::mt19937 rng(1);
  EXPECT_EQ(modelLeast(Tree{1, {}}), 0);
  EXPECT_EQ(modelLeast(makeShape(Shape::kPath, 8, rng)), 3);
  EXPECT_EQ(modelLeast(makeShape(Shape::kPath, 9, rng)), 4);
  EXPECT_EQ(modelLeast(makeShape(Shape::kStar, 7, rng)), 6);
  Tree beaten{10, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {6, 7}, {6, 8}, {7, 9}, {7, 10}}};
  EXPECT_EQ(modelLeast(beaten), 4);
  EXPECT_EQ(modelStd(beaten), 5);
}

TEST(Optimum, EveryLabelledTreeUpToEightVertices) {
  for (int n = 1; n <= 8; ++n) {
    std::vector<int> code(n >= 2 ? n - 2 : 0, 1);
    for (;;) {
      expectOptimal(n >= 2 ? fromPruefer(n, code) : Tree{1, {}}, "n=" + std::to_string(n));
      if (HasFatalFailure()) return;
      // The next sequence, as a counter in base n.
      std::size_t k = 0;
      while (k < code.size() && code[k] == n)
        code[k++] = 1;
      if (k == code.size()) break;
      ++code[k];
    }
  }
}

TEST(Optimum, RandomSmallTreesOfEveryShape) {
  std::mt19937 rng(2024);
  for (Shape shape : kAllShapes) {
    for (int n = 2; n <= 16; ++n) {
      for (int rep = 0; rep < 6; ++rep) {
        expectOptimal(scramble(makeShape(shape, n, rng), rng),
                      std::string(shapeName(shape)) + " n=" + std::to_string(n));
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(Optimum, LargerTreesThroughTheBinary) {
  // No brute force here: the least depth is at most both others, the
  // written order reaches it, and its edges are the input's.
  std::mt19937 rng(77);
  for (Shape shape : kAllShapes) {
    for (int n : {17, 40, 100, 300}) {
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      SCOPED_TRACE(std::string(shapeName(shape)) + " n=" + std::to_string(n));
      std::string input = formatTree(tree);
      RunResult report = runChecker(input, {}, {"--optimal"});
      int your = modelYour(tree);
      int std = modelStd(tree);
      std::string prefix = reportText(your, std) + "\nMinimum recursion depth of any solution: ";
      ASSERT_EQ(report.out.compare(0, prefix.size(), prefix), 0) << report.out;
      int least = std::stoi(report.out.substr(prefix.size()));
      EXPECT_LE(least, std);
      EXPECT_LE(least, your);
      Least inProcess = leastInProcess(tree);
      EXPECT_EQ(inProcess.depth, least);
      EXPECT_TRUE(modelIsRanking(tree, inProcess.rank));

      RunResult order = runChecker(input, {}, {"--order=optimal"});
      ASSERT_EQ(describeEnd(order), "exit 0");
      EXPECT_EQ(order.out, formatTree(modelByDecreasingRank(tree, inProcess.rank)));
      RunResult back = runChecker(order.out);
      EXPECT_EQ(back.out.substr(0, back.out.find('\n')),
                "Recursion depth of your solution: " + std::to_string(least));
    }
  }
}

}  // namespace
