// Random trees of several shapes against the test's independent model.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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
