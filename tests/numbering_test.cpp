// The tree's lists and numbering in this process: the lists built by blocks
// of every size are the lists built straight from the edges; by runs, the
// chains cut at rulers of every density gives the very numbers of the serial
// walk without rulers; and the reference and the least depth come out the
// same, level by level and rank by rank, whichever numbering they run on.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bfs_tree.h"
#include "checker.h"
#include "conquer.h"
#include "in_process.h"
#include "model.h"
#include "optimum.h"

namespace {

struct Numbered {
  std::vector<int> label, par, adjStart, adj;
};

void load(const Tree& tree) {
  storeTree(tree);
  buildAdjacency(X, Y);
}

Numbered numberWith(const Tree& tree, int rulerShift) {
  load(tree);
  bfs::number(true, rulerShift);
  Numbered got{{bfs::label.begin(), bfs::label.end()},
               {bfs::par.begin(), bfs::par.end()},
               {bfs::adjStart.begin(), bfs::adjStart.end()},
               {}};
  // Each list, as the numbering gives it: by its parent's place and its
  // first child.
  for (int v = 1; v <= tree.n; ++v) {
    int place = bfs::parentPlace(v);
    for (std::uint32_t k = 0; k < bfs::adjStart[v + 1] - bfs::adjStart[v]; ++k)
      got.adj.push_back(bfs::neighbour(v, k, place));
  }
  bfs::release();
  return got;
}

// What the later passes rely on: each child above its parent, the children
// of a vertex consecutive, in the order of its list, and each list, read
// back through the labels, the vertex's list as given.
void expectWellNumbered(const Tree& tree, const Numbered& got, const std::string& context) {
  ASSERT_EQ(got.label[1], 1) << context;
  std::vector<std::vector<int>> given(tree.n + 1);
  for (auto [a, b] : tree.edges) {
    given[a].push_back(b);
    given[b].push_back(a);
  }
  for (int v = 1; v <= tree.n; ++v) {
    std::vector<int> back;
    for (int k = got.adjStart[v]; k < got.adjStart[v + 1]; ++k)
      back.push_back(got.label[got.adj[k]]);
    ASSERT_EQ(back, given[got.label[v]]) << context << " list of " << v;
  }
  for (int v = 2; v <= tree.n; ++v)
    ASSERT_LT(got.par[v], v) << context;
  for (int v = 1; v <= tree.n; ++v) {
    int expected = 0;
    for (int k = got.adjStart[v]; k < got.adjStart[v + 1]; ++k) {
      int w = got.adj[k];
      if (w == got.par[v]) continue;
      ASSERT_EQ(got.par[w], v) << context;
      if (expected != 0) {
        ASSERT_EQ(w, expected) << context << " children of " << v;
      }
      expected = w + 1;
    }
  }
}

struct Results {
  int stdDep = 0;
  int least = 0;
  std::vector<int> levels, ranks;  // per input edge
};

Results solveWith(const Tree& tree, int rulerShift) {
  load(tree);
  bfs::number(true, rulerShift);
  Results r;
  stdDep = 0;
  BigVector<int> byLowerEnd;
  conquer::solve(&byLowerEnd);
  r.stdDep = stdDep;
  BigVector<int> levels = bfs::byInputEdge(byLowerEnd);
  r.levels.assign(levels.begin() + 1, levels.end());
  conquer::release();
  r.least = optimum::solve(&byLowerEnd);
  BigVector<int> ranks = bfs::byInputEdge(byLowerEnd);
  r.ranks.assign(ranks.begin() + 1, ranks.end());
  bfs::release();
  return r;
}

// Trees where the pieces between rulers are many, of length one, or a
// single one: long chains (paths, spiders, a broom's handle), chains with
// leaves hanging from them (caterpillars), and few (random, binary, stars),
// at sizes from 2 up.
std::vector<std::pair<std::string, Tree>> trees() {
  std::mt19937 rng(17);
  std::vector<std::pair<std::string, Tree>> out;
  for (Shape shape : kAllShapes) {
    for (int n : {2, 3, 5, 17, 64, 300, 2000}) {
      Tree tree = makeShape(shape, n, rng);
      out.emplace_back("shape " + std::to_string(static_cast<int>(shape)) +
                           " n=" + std::to_string(n) + " as built",
                       tree);
      out.emplace_back("shape " + std::to_string(static_cast<int>(shape)) +
                           " n=" + std::to_string(n) + " scrambled",
                       scramble(tree, rng));
    }
  }
  // A chain vertex with more children than its code holds: a path with
  // forty leaves on one vertex.
  Tree comb{300, {}};
  for (int v = 2; v <= 260; ++v)
    comb.edges.emplace_back(v - 1, v);
  for (int v = 261; v <= 300; ++v)
    comb.edges.emplace_back(130, v);
  out.emplace_back("a path with forty leaves on one vertex", comb);
  out.emplace_back("a path with forty leaves on one vertex, scrambled", scramble(comb, rng));
  // Every chain vertex with more children than its code holds, so that
  // rulers stand on both sides of such vertices.
  Tree hedge{200 * 21, {}};
  for (int v = 2; v <= 200; ++v)
    hedge.edges.emplace_back(v - 1, v);
  for (int v = 201; v <= hedge.n; ++v)
    hedge.edges.emplace_back((v - 201) / 20 + 1, v);
  out.emplace_back("a path with twenty leaves on every vertex", hedge);
  out.emplace_back("a path with twenty leaves on every vertex, scrambled", scramble(hedge, rng));
  // Parents far down a list (at places 254, 255 and 400 of it), where the
  // place does not fit a byte: stars whose centre is not vertex 1.
  for (int before : {254, 255, 400}) {
    Tree star{before + 2, {}};
    for (int v = 3; v < before + 3; ++v)
      star.edges.emplace_back(2, v);
    star.edges.emplace_back(2, 1);
    out.emplace_back("a star whose centre has its parent at place " + std::to_string(before), star);
  }
  // The same on a chain: vertex 5 of a path has 300 leaves listed before
  // its two path edges.
  Tree hairy{310, {}};
  for (int v = 11; v <= 310; ++v)
    hairy.edges.emplace_back(5, v);
  for (int v = 2; v <= 10; ++v)
    hairy.edges.emplace_back(v - 1, v);
  out.emplace_back("a path vertex with its parent at place 300", hairy);
  return out;
}

// Blocks of two vertices (most of them holding a few list entries, some
// one), of a few, and one block for the whole tree.
TEST(Lists, BlocksOfEverySizeGiveTheDirectLists) {
  for (const auto& [name, tree] : trees()) {
    storeTree(tree);
    buildAdjacency(X, Y, kDirectLists);
    std::vector<std::uint32_t> start(gStart.begin(), gStart.end());
    std::vector<int> list(gList.begin(), gList.end());
    for (int shift : {1, 2, 5, kMaxBlockShift}) {
      buildAdjacency(X, Y, shift);
      std::string context = name + " blocks of 2^" + std::to_string(shift);
      ASSERT_EQ(std::vector<std::uint32_t>(gStart.begin(), gStart.end()), start) << context;
      ASSERT_EQ(std::vector<int>(gList.begin(), gList.end()), list) << context;
    }
  }
}

TEST(Numbering, RulersOfEveryDensityGiveTheSerialNumbers) {
  for (const auto& [name, tree] : trees()) {
    Numbered serial = numberWith(tree, bfs::kNoRulers);
    expectWellNumbered(tree, serial, name);
    // Every chain vertex a ruler (as far as the table holds them),
    // one in 2, one in 8, one in 32.
    for (int shift : {0, 1, 3, 5}) {
      Numbered cut = numberWith(tree, shift);
      std::string context = name + " shift " + std::to_string(shift);
      ASSERT_EQ(cut.label, serial.label) << context;
      ASSERT_EQ(cut.par, serial.par) << context;
      ASSERT_EQ(cut.adjStart, serial.adjStart) << context;
      ASSERT_EQ(cut.adj, serial.adj) << context;
    }
    expectWellNumbered(tree, numberWith(tree, bfs::kBreadthFirst), name + " breadth first");
  }
}

TEST(Numbering, ReferenceAndLeastDepthDoNotDependOnIt) {
  for (const auto& [name, tree] : trees()) {
    if (tree.n < 3) continue;
    Results breadth = solveWith(tree, bfs::kBreadthFirst);
    for (int shift : {bfs::kNoRulers, 0, 3}) {
      Results runs = solveWith(tree, shift);
      std::string context = name + " shift " + std::to_string(shift);
      ASSERT_EQ(runs.stdDep, breadth.stdDep) << context;
      ASSERT_EQ(runs.levels, breadth.levels) << context;
      ASSERT_EQ(runs.least, breadth.least) << context;
      ASSERT_EQ(runs.ranks, breadth.ranks) << context;
    }
  }
}

}  // namespace
