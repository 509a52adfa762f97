// --dot: the exact graph of a small tree, every edge's level against the
// model on random trees, and Graphviz drawing what is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// Runs the checker with --dot for the solutions your, std and optimal and compares the graph text
// with figures from the model. A tree goes in through runChecker, drawnEdges turns the output back
// into edges, and expectDrawn compares those by position, so the output, tree.edges and the level
// vector must share one edge order. Levels for your and std come straight from the model, while
// those for optimal are rebuilt from what --order=optimal writes. The last test hands the written
// graphs to dot itself.
const std::string kHeader =
    "  labelloc=t;\n  node [shape=circle];\n  edge [colorscheme=ylorrd9, "
    "fontcolor=\"#555555\"];\n";

TEST(Dot, SmallTreeExactly) {
  // The path 1-2-3-4 listed from one end, as the reference cuts it: the
  // middle edge first, then the half of its first vertex.
  RunResult got = runChecker("4\n1 2\n2 3\n3 4\n", {}, {"--dot=std"});
  // Edge 2-3 is cut first, at level 1, and both outer edges at level 2. The colour is the level
  // plus 2, so 3 and 4 here. Bold marks one chain of cuts down to the full depth: 1-2 and 3-4 are
  // equally deep, but just 1-2 is on it.
  EXPECT_EQ(got.out, "graph cuts {\n  label=\"std solution: depth 2\";\n" + kHeader +
                         "  1;\n  2;\n  3;\n  4;\n"
                         "  1 -- 2 [label=2, color=4, style=bold, penwidth=3];\n"
                         "  2 -- 3 [label=1, color=3, style=bold, penwidth=3];\n"
                         "  3 -- 4 [label=2, color=4];\n"
                         "}\n");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(describeEnd(got), "exit 0");
  got = runChecker("1\n", {}, {"--dot=optimal"});
  EXPECT_EQ(got.out,
            "graph cuts {\n  label=\"optimal solution: depth 0\";\n" + kHeader + "  1;\n}\n");
  // Levels past the palette keep its darkest colour.
  got = runChecker("9\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n", {}, {"--dot=your"});
  // With your solution a path listed from one end loses its edges in listed order, so edge k gets
  // level k. Level 6 gives colour 8, and level 8 would give 10, which is held at 9.
  EXPECT_NE(got.out.find("  6 -- 7 [label=6, color=8, style=bold, penwidth=3];\n"),
            std::string::npos);
  EXPECT_NE(got.out.find("  8 -- 9 [label=8, color=9, style=bold, penwidth=3];\n"),
            std::string::npos);
}

struct DrawnEdge {
  int a;
  int b;
  int level;
  bool bold;
};

// The edge lines of a graph, in the order written.
std::vector<DrawnEdge> drawnEdges(const std::string& dot) {
  std::vector<DrawnEdge> edges;
  std::istringstream lines(dot);
  std::string line;
  while (std::getline(lines, line)) {
    DrawnEdge e{};
    // An edge line fills all three numbers. A vertex line such as "  1;" fills one and the header
    // lines none, so the count of 3 picks out the edges.
    if (std::sscanf(line.c_str(), " %d -- %d [label=%d", &e.a, &e.b, &e.level) == 3) {
      e.bold = line.find("style=bold") != std::string::npos;
      edges.push_back(e);
    }
  }
  return edges;
}

void expectDrawn(const Tree& tree, const std::string& which, const std::vector<int>& level,
                 int depth, const std::string& context) {
  RunResult got = runChecker(formatTree(tree), {}, {"--dot=" + which});
  ASSERT_EQ(describeEnd(got), "exit 0") << context;
  // The closing quote is part of the search, so an expected depth of 1 is not found in a label
  // that says 12.
  ASSERT_NE(got.out.find("label=\"" + which + " solution: depth " + std::to_string(depth) + "\""),
            std::string::npos)
      << context << "\n"
      << got.out;
  // The line breaks on both sides keep vertex 1 from being found in the line of vertex 11.
  for (int v = 1; v <= tree.n; ++v)
    EXPECT_NE(got.out.find("\n  " + std::to_string(v) + ";\n"), std::string::npos) << context;
  std::vector<DrawnEdge> edges = drawnEdges(got.out);
  // Must stop here on a mismatch, because the loop below indexes the tree's edges, level and chain
  // by the position of a drawn edge.
  ASSERT_EQ(edges.size(), tree.edges.size()) << context;
  std::vector<char> chain(tree.edges.size(), 0);
  for (int e : modelChain(tree, level))
    chain[static_cast<std::size_t>(e)] = 1;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    EXPECT_EQ(std::make_pair(edges[e].a, edges[e].b), tree.edges[e]) << context;
    EXPECT_EQ(edges[e].level, level[e]) << context << " edge " << e + 1;
    EXPECT_EQ(edges[e].bold, static_cast<bool>(chain[e])) << context << " edge " << e + 1;
  }
}

TEST(Dot, LevelsAgainstTheModel) {
  std::mt19937 rng(717);
  for (Shape shape : kAllShapes) {
    // Each size has at least one edge, which the dereferenced max_element below needs.
    for (int n : {2, 3, 6, 11, 16, 40}) {
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      std::string context = std::string(shapeName(shape)) + " n=" + std::to_string(n);
      expectDrawn(tree, "your", modelYourLevels(tree), modelYour(tree), context);
      expectDrawn(tree, "std", modelStdLevels(tree), modelStd(tree), context);
      // Optimal: the levels of the order --order=optimal writes, whose depth
      // is the least (brute force where it is quick).
      RunResult order = runChecker(formatTree(tree), {}, {"--order=optimal"});
      std::istringstream in(order.out);
      Tree written;
      in >> written.n;
      for (int a = 0, b = 0; in >> a >> b;)
        written.edges.emplace_back(a, b);
      // Your solution cuts in listed order, so its model run on the written order yields the
      // optimal levels, indexed by position in that order.
      std::vector<int> writtenLevel = modelYourLevels(written);
      std::vector<int> level(tree.edges.size(), 0);
      for (std::size_t e = 0; e < tree.edges.size(); ++e) {
        // Carries each level back to the input's numbering: if the first input edge is written
        // third, level[0] becomes writtenLevel[2]. The search compares ordered pairs, so an edge
        // written with its ends swapped is not found.
        auto at = std::find(written.edges.begin(), written.edges.end(), tree.edges[e]);
        ASSERT_NE(at, written.edges.end()) << context;
        level[e] = writtenLevel[static_cast<std::size_t>(at - written.edges.begin())];
      }
      int least = *std::max_element(writtenLevel.begin(), writtenLevel.end());
      // At 40 vertices the brute force is left out, and the drawing is checked just against the
      // depth of the written order.
      if (n <= 16) {
        EXPECT_EQ(least, modelLeast(tree)) << context;
      }
      expectDrawn(tree, "optimal", level, least, context);
    }
  }
}

// Graphviz draws what is written without an error or a warning. Where dot is
// not installed the test is skipped, unless CHECKER_REQUIRE_GRAPHVIZ is set
// (as in CI).
TEST(Dot, GraphvizDrawsIt) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    if (std::getenv("CHECKER_REQUIRE_GRAPHVIZ") != nullptr) FAIL() << "dot is not installed";
    GTEST_SKIP() << "Graphviz (dot) is not installed";
  }
  std::mt19937 rng(818);
  // The braced list is evaluated left to right, so the draws from rng happen in a fixed order and
  // the trees repeat from run to run.
  std::vector<Tree> trees = {
      Tree{1, {}},
      Tree{10, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {6, 7}, {6, 8}, {7, 9}, {7, 10}}},
      makeShape(Shape::kPath, 30, rng), scramble(makeShape(Shape::kRandom, 200, rng), rng)};
  // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
  // literal.
  char dir[] = "/tmp/checker-dot-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string graph = std::string(dir) + "/graph.gv";
  std::string err = std::string(dir) + "/err.txt";
  for (const Tree& tree : trees) {
    for (const char* which : {"your", "std", "optimal"}) {
      RunResult got = runChecker(formatTree(tree), {}, {std::string("--dot=") + which});
      ASSERT_EQ(describeEnd(got), "exit 0");
      // The temporary stream is closed at the end of this statement, so the file is complete
      // before dot opens it.
      std::ofstream(graph) << got.out;
      std::string command = "dot -Tsvg " + graph + " -o /dev/null 2>" + err;
      int status = std::system(command.c_str());
      std::ifstream errors(err);
      std::string messages((std::istreambuf_iterator<char>(errors)),
                           std::istreambuf_iterator<char>());
      // A warning need not change dot's exit status, so its standard error has to be empty as
      // well.
      EXPECT_EQ(status, 0) << which << " n=" << tree.n;
      EXPECT_EQ(messages, "") << which << " n=" << tree.n;
    }
  }
  std::remove(graph.c_str());
  std::remove(err.c_str());
  rmdir(dir);
}

}  // namespace
