// A small, independent model of the checker's results, and tree generators,
// for the tests.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

struct Tree {
  int n = 0;
  std::vector<std::pair<int, int>> edges;  // input order, vertices 1..n
};

enum class Shape {
  kRandom,
  kPath,
  kStar,
  kCaterpillar,
  kBroom,
  kSpider,
  kBinary,
  // Shapes with many components of equal size around the centre.
  kSpiderEqual,      // legs of one length (a shorter one takes the rest)
  kStarOfStars,      // a centre whose children hold equal stars
  kCaterpillarEven,  // a spine whose vertices hold equally many legs
  kKary,             // a complete tree of 2 to 4 children per vertex
  // Shapes whose least-depth merges see many long sets: hubs, nested a few
  // levels, with many gadgets hanging from them. A path of m edges seen from
  // its end has the set m, a star of k leaves from its centre 2^k - 1.
  kAlternatingPaths,  // paths of 0b1010...10 edges
  kPowerPaths,        // paths of 2^1, 2^3, 2^5, ... edges
  kNestedStars,       // stars of many sizes
  // Vertex 1 joined to 2 to 6 hubs, every other vertex a leaf of a random
  // hub: a few sets with very many levels for the least depth.
  kFewHugeStars,
  // Vertex v joined to a random one of the 8 vertices before it: about n/4
  // levels deep, with short branches all along.
  kDeepRandom,
};
extern const std::vector<Shape> kAllShapes;
const char* shapeName(Shape shape);

// A tree of the shape on vertices 1..n, edges listed parent first in the
// order the shape is built (a path from one end, a star from its centre 1).
// The shapes with equal parts take their part count from sqrt(n) when
// `randomCounts` is false, and pick it at random otherwise.
Tree makeShape(Shape shape, int n, std::mt19937& rng, bool randomCounts = true);
// The path 1..n listed so that the given-order check's find walks n - 2
// links: edges 2..n-1 chain the sets 2 -> 3 -> ... -> n, root n, and edge 1
// then finds that root from vertex 2. Needs n >= 2.
Tree pathDeepestFind(int n);
// The same tree with random labels, edge order and orientation of each edge.
Tree scramble(const Tree& tree, std::mt19937& rng);

enum class Layout { kLines, kOneLine, kPerNumber, kCrlf, kGlued, kMixedSpace };
extern const std::vector<Layout> kAllLayouts;
std::string formatTree(const Tree& tree, Layout layout = Layout::kLines);

// True when the edges hold a cycle (a self-loop and a repeated edge count).
bool modelHasCycle(const Tree& tree);

// Each vertex's number of edges, by vertex (index 0 unused).
std::vector<int> degrees(const Tree& tree);

// Depth of cutting, in every part, its earliest listed edge.
int modelYour(const Tree& tree);
// Depth of cutting, in every part, the edge whose larger half is smallest,
// judged in depth-first post-order from the part's start vertex, first wins.
int modelStd(const Tree& tree);
// Per edge (0-based), the level at which the reference cuts it.
std::vector<int> modelStdLevels(const Tree& tree);

// The checker's exact report.
std::string reportText(int your, int std);

// The least depth over all orders, by a memoised search over connected edge
// sets (every edge of a part tried as its cut). Up to about 16 vertices.
int modelLeast(const Tree& tree);
// True when rank[i] (edge i, 0-based; ranks from 1) is a ranking: two edges
// with the same rank have a larger rank on the path between them.
bool modelIsRanking(const Tree& tree, const std::vector<int>& rank);
// The same edges listed by decreasing rank, ties by input position.
Tree modelByDecreasingRank(const Tree& tree, const std::vector<int>& rank);
// Per edge (0-based), the level at which the given order cuts it: 1 for the
// first cut, k + 1 for a cut inside a part made by a level-k cut.
std::vector<int> modelYourLevels(const Tree& tree);
// The edges (0-based) of the deepest chain of a recursion with these levels,
// from the first cut down, as --explain walks it: on from each cut into the
// deeper half, on a tie the half of its first vertex.
std::vector<int> modelChain(const Tree& tree, const std::vector<int>& level);

// The strict reading of a judged answer in the input form (nothing but
// whitespace after the last edge): its edges when the count is n, or false
// for any reading fault or another count.
bool modelReadAnswer(const std::string& text, int n, std::vector<std::pair<int, int>>& edges);
// A team's output with one or two seeded mutations: odd pieces put in (signs,
// huge numbers, a NUL, CRLF, letters), pieces cut out, digits changed, text
// after the end.
std::string mutateOutput(std::string text, std::mt19937& rng);
