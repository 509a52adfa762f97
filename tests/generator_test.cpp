// The test generator end to end: the same bytes for the same arguments (a
// table of SHA-256 sums, held by this build and by the exported one-file
// generator under each compiler here), each shape's structure, every test
// accepted by the checker's input validator, the hard search against the
// best broom, and the usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// SHA-256 of a string, as hex.
std::string sha256(const std::string& text) {
  // One constant for each of the 64 rounds, added as k[i] below.
  static const std::uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
      0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
      0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
      0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
      0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
      0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
      0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string data = text;
  // The length in bits is taken from the text before padding, as the padding does not count.
  std::uint64_t bits = static_cast<std::uint64_t>(text.size()) * 8;
  data += '\x80';
  // Pads with zeros until 8 bytes are left in the last block, the room for the length. An empty
  // text becomes the marker byte, 55 zeros and the length, one block of 64 bytes; a text of 56
  // bytes already needs two blocks.
  while (data.size() % 64 != 56)
    data += '\0';
  // Highest byte first, as SHA-256 demands; the cast keeps the low 8 bits of each shifted value.
  for (int shift = 56; shift >= 0; shift -= 8)
    data += static_cast<char>(bits >> shift);
  // r has to lie between 1 and 31, since a shift by 32 is undefined for a 32-bit value. The calls
  // here use 2 to 25.
  auto rotate = [](std::uint32_t x, int r) { return (x >> r) | (x << (32 - r)); };
  for (std::size_t block = 0; block < data.size(); block += 64) {
    std::uint32_t w[64];
    // Each word is read with its first byte highest, whatever the byte order of the machine. The
    // cast to unsigned char stops a byte such as 0x80 from being sign-extended, which would set
    // all the bits above it.
    for (int i = 0; i < 16; ++i) {
      w[i] = 0;
      for (int j = 0; j < 4; ++j)
        w[i] = w[i] << 8 | static_cast<unsigned char>(data[block + 4 * i + j]);
    }
    // The 16 words of the block are stretched to 64. Sums here and below wrap at 32 bits, as the
    // algorithm requires and unsigned arithmetic guarantees.
    for (int i = 16; i < 64; ++i) {
      std::uint32_t s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
      std::uint32_t s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t v[8];
    std::copy(h, h + 8, v);
    for (int i = 0; i < 64; ++i) {
      std::uint32_t s1 = rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25);
      std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
      std::uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
      std::uint32_t s0 = rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22);
      std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      // Moves v[0] to v[6] up by one place, from the back because the ranges overlap. The new
      // values are computed before this, from the old places; after it v[4] holds the former v[3],
      // which is the one that t1 is added to.
      std::copy_backward(v, v + 7, v + 8);
      v[4] += t1;
      v[0] = t1 + s0 + majority;
    }
    // Adds the block's result to the state before it, so each block depends on all the earlier
    // ones.
    for (int i = 0; i < 8; ++i)
      h[i] += v[i];
  }
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint32_t word : h) {
    // Eight digits for each word, leading zeros included, so the result always has 64 characters.
    for (int shift = 28; shift >= 0; shift -= 4)
      hex += kHex[(word >> shift) & 15];
  }
  return hex;
}

// Splits at whitespace and knows no quotes, so an argument in a line cannot contain a space. An
// empty line gives no arguments at all, which the first usage error relies on.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string word; in >> word;)
    out.push_back(word);
  return out;
}

// Runs a generator (this build's by default) with the arguments of a line.
RunResult generate(const std::string& line, const std::string& program = GENERATOR_PATH) {
  // The same runner starts the generator by replacing the program. Nothing is supplied on standard
  // input, since the arguments are all the generator needs.
  RunOptions options;
  options.program = program;
  options.stdinPath = "-";
  return runChecker("", options, words(line));
}

// The test a run wrote, read back strictly.
Tree parse(const std::string& text) {
  std::istringstream in(text);
  Tree tree;
  in >> tree.n;
  // Stops at the first thing that is not a number. A list broken off in the middle then shows up
  // in expectTree as a wrong number of edges.
  for (int a, b; in >> a >> b;)
    tree.edges.emplace_back(a, b);
  return tree;
}

Tree generated(const std::string& line) {
  RunResult run = generate(line);
  // An EXPECT, since an ASSERT cannot be used in a function that returns a value. After a failure
  // the output is still parsed, so later checks may fail as well.
  EXPECT_EQ(describeEnd(run), "exit 0") << line << ": " << run.err;
  return parse(run.out);
}

// The edges as a tree: n - 1 of them, connected. Returns the eccentricity
// of every vertex's farthest one from `from` (the distances).
std::vector<int> distances(const Tree& tree, int from) {
  // A breadth-first search from one vertex. Vertices count from 1, so entry 0 of the result is
  // unused and stays -1, and so does the entry of a vertex that cannot be reached.
  std::vector<std::vector<int>> next(tree.n + 1);
  for (auto [a, b] : tree.edges) {
    next[a].push_back(b);
    next[b].push_back(a);
  }
  std::vector<int> distance(tree.n + 1, -1);
  std::vector<int> queue = {from};
  distance[from] = 0;
  // The vector serves as the queue: head moves along it while new vertices are appended, and the
  // loop ends when head catches up.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (int w : next[queue[head]]) {
      if (distance[w] < 0) {
        distance[w] = distance[queue[head]] + 1;
        queue.push_back(w);
      }
    }
  }
  return distance;
}

// Finds the vertex farthest from 1 and then the greatest distance from there. In a tree this is
// the diameter, but not in a graph with cycles, so expectTree should have run first. The searches
// start at begin() + 1 to pass over the unused entry 0; a single vertex gives 0.
int diameter(const Tree& tree) {
  std::vector<int> d = distances(tree, 1);
  int far = static_cast<int>(std::max_element(d.begin() + 1, d.end()) - d.begin());
  d = distances(tree, far);
  return *std::max_element(d.begin() + 1, d.end());
}

// Exactly n - 1 edges and every vertex reached from vertex 1 together prove a tree, with no
// separate search for cycles. An ASSERT that fails leaves just this function, not the test that
// called it.
void expectTree(const Tree& tree, int n) {
  ASSERT_EQ(tree.n, n);
  ASSERT_EQ(static_cast<int>(tree.edges.size()), n - 1);
  std::vector<int> d = distances(tree, 1);
  EXPECT_EQ(std::count(d.begin() + 1, d.end(), -1), 0) << "not connected";
}

int maxDegree(const Tree& tree) {
  std::vector<int> degree = degrees(tree);
  return *std::max_element(degree.begin(), degree.end());
}

// The command lines, and the SHA-256 of what they write, the same with any
// compiler on any platform.
struct Known {
  const char* line;
  const char* sha;
};
// Most lines give no seed, and then the seed follows from the arguments, so rewording a line
// changes its sum even if it asks for the same shape. The largest seed listed is the top of the
// accepted range.
const Known kKnown[] = {
    {"random 1", "4355a46b19d348dc2f57c046f8ef63d4538ebb936000f3c9ee954a27460dd865"},
    {"path 20", "e2e7e0206fab6a6ebf5cf9178d8ad260ba4f5c438f425e943a3edccafa2b1160"},
    {"star 17", "cc47384ebad23c2fceca5dcdb452b8b24336d4166ff25045079a144d61aad954"},
    {"broom 100 --star=9", "5815b6bce7930f09f764ca1ab1a1c581c424768d08717386607d2af4e6f24a5c"},
    {"caterpillar 300", "e8600e55f6bf8f2d6d7b3bc85f2bf131ad6dfe52a94158afd136565e54e71309"},
    {"--order=bfs --labels=keep spider 50 --legs=7",
     "04e8eff4539fd5f2021785a0a6d840577261ff49e0f115ed3eac7d9c9b0f7c9e"},
    {"binary 63", "67ac851c983a568b876db5a9526e85cb5ab8100bbb4a209e6b351d1980ccc8a6"},
    {"kary 100 --arity=4", "8e32d69bf7a886b5297154c0323c00bdc1b812a54dd72b3a1652c2cbb9fd93c6"},
    {"random 1000", "047fe6c1bd7e8ea667714454281343a57ffcc176fc67ad3bd094309587088053"},
    {"--seed=42 random 1000", "50d2277c7b8cd50a7af777dfc85d1208e1b2c8ca2db647123113469802dab1ca"},
    {"--seed=18446744073709551615 random 2000",
     "919d551acbc479829b685349005915e92bfdca7704f417f47c8c846b080d0621"},
    {"window 500 --window=3", "a2d2a151a915174dd22d07ed60402e60e24e5d54ac0680eda856c2cf462d011e"},
    {"stars-of-stars 200", "294aca4305c544cae48f476cad19e108fa1e1f59c3a9391d7ab82aa0ebcee915"},
    {"--order=dfs comb 60", "c9c4fe1efba15cde912b261b62ecce625a88ee8a39e8d9a40f7603886d684f7f"},
    {"hard 300", "cf452df326a7141067262c91d53a6d42280e54c0351e95000593ba598eac6341"},
};

// Takes the program's path so that this build and the exported file are held to one table.
void expectKnown(const std::string& program) {
  for (const Known& known : kKnown) {
    RunResult run = generate(known.line, program);
    EXPECT_EQ(describeEnd(run), "exit 0") << known.line;
    EXPECT_EQ(sha256(run.out), known.sha) << program << " " << known.line;
  }
}

TEST(Generator, SameArgumentsSameBytes) {
  // Tests the hash function first, since an error in it would make every row of the table fail.
  EXPECT_EQ(sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  expectKnown(GENERATOR_PATH);
  // The seed: given, it alone decides; otherwise every argument counts.
  EXPECT_EQ(generate("random 300").out, generate("random 300").out);
  // With a seed given, the place of the option among the arguments makes no difference.
  EXPECT_EQ(generate("--seed=7 random 300").out, generate("random 300 --seed=7").out);
  // Shuffle is already what happens without --order, so the two runs ask for the same thing and
  // differ just in the seed drawn from the arguments.
  EXPECT_NE(generate("random 300").out, generate("random 300 --order=shuffle").out);
  EXPECT_NE(generate("--seed=7 random 300").out, generate("--seed=8 random 300").out);
}

// Gives the exit status of the command, or -1 if it did not exit normally, so a killed compiler is
// not taken for status 0.
int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exported one file, built with g++ -O2 alone, writes the table's
// bytes (this build's own compiler, g++ or clang++, runs the table above);
// it compiles in 32 bits too where the toolchain has them.
TEST(Generator, OneFileWritesTheSameBytes) {
  Folder folder;
  const std::string at = "cd '" + folder.path() + "' && ";
  ASSERT_EQ(shell("bash '" CHECKER_SOURCE_DIR "/scripts/export-validators.sh' --for=generator '" +
                  folder.path() + "' >/dev/null"),
            0);
  // The probe includes a library header and is linked into a program, so it fails where the
  // compiler accepts -m32 but the 32-bit headers or libraries are absent.
  folder.write("probe.cpp",
               "#include <vector>\nint main() { std::vector<int> v(3); return v[0]; }\n");
  bool m32 = shell(at + "g++ -m32 probe.cpp -o probe32 2>/dev/null") == 0;
  // Side by side, on the two cores.
  std::string builds = "(g++ -O2 generator.cpp -o generator) & first=$!; ";
  // This checks that the file compiles in 32 bits without a warning; no program is made, so no
  // 32-bit output is compared.
  if (m32)
    builds += "g++ -std=c++17 -m32 -Wall -Wextra -Werror -fsyntax-only generator.cpp || s=1; ";
  // The first compiler runs in the background and its status comes from wait. Either failure sets
  // s, because otherwise a good status from the last command would hide a bad one before it. The
  // ASSERT keeps expectKnown from starting a generator that was not built.
  ASSERT_EQ(shell(at + "s=0; " + builds + "wait $first || s=1; exit $s"), 0);
  if (!m32) std::printf("note: this toolchain builds no -m32 programs (Debian: g++-multilib)\n");
  expectKnown(folder.path() + "/generator");
}

// Each shape, as built (labels, order and ends kept), on a few sizes.
TEST(Generator, ShapesAsBuilt) {
  // These options switch off the three random steps after a shape is made, so the checks below can
  // name vertices and edge ends by their built labels.
  const std::string kept = "--labels=keep --order=keep --keep-ends ";
  for (int n : {1, 2, 7, 1001}) {
    SCOPED_TRACE("n=" + std::to_string(n));
    Tree path = generated(kept + "path " + std::to_string(n));
    expectTree(path, n);
    EXPECT_EQ(diameter(path), n - 1);
    Tree star = generated(kept + "star " + std::to_string(n));
    expectTree(star, n);
    // Vertex 1 is the centre. For one vertex both this and the diameter come to 0, and for two
    // vertices to 1.
    EXPECT_EQ(degrees(star)[1], n - 1);
    EXPECT_EQ(diameter(star), std::min(n - 1, 2));
    for (const char* shape : {"caterpillar", "random", "window", "stars-of-stars", "comb", "binary",
                              "kary", "spider", "broom", "hard"}) {
      SCOPED_TRACE(shape);
      Tree tree = generated(kept + shape + " " + std::to_string(n));
      expectTree(tree, n);
      // The formulas below hold for trees of some size; on 1 and 2 vertices it is enough that the
      // shape is a tree.
      if (n < 7) continue;
      std::vector<int> degree = degrees(tree);
      const std::string name = shape;
      if (name == "broom") {
        int star = 1;  // floor(log2 n) + 1, at most n - 1
        while ((1 << star) <= n)
          ++star;
        // For n = 7 the loop gives 3 and for 1001 it gives 10, since 1024 is the first power of
        // two above 1001.
        star = std::min(star, n - 1);
        // The handle is the path from 1 to n - star and the leaves hang on its last vertex. With 7
        // vertices and 3 leaves the handle has 4 vertices and 3 edges, and one leaf makes the
        // diameter 4. That vertex has its leaves and one handle neighbour, unless the handle is a
        // single vertex.
        EXPECT_EQ(diameter(tree), n - star);
        EXPECT_EQ(degree[n - star], star + (n - star > 1 ? 1 : 0));
      } else if (name == "spider") {
        // The default is the root of n - 1, rounded down: 2 legs for 7 vertices and 31 for 1001.
        int legs = 1;
        while ((legs + 1) * (legs + 1) <= n - 1)
          ++legs;
        EXPECT_EQ(degree[1], legs);
        EXPECT_EQ(maxDegree(tree), std::max(legs, 2));
        // The n - 1 vertices outside the centre are shared out evenly, and both divisions round
        // up. For 1001 and 31 legs the longest is 33, the other 967 vertices on 30 legs again give
        // 33, and the diameter is 66. A vertex inside a leg has degree 2, which is why the maximum
        // above is never below that.
        int longest = (n - 1 + legs - 1) / legs;
        int second = legs > 1 ? (n - 1 - longest + legs - 2) / (legs - 1) : 0;
        EXPECT_EQ(diameter(tree), longest + second);
      } else if (name == "binary") {
        // The height is log2 of n, rounded down: 2 for 7 and 9 for 1001. Levels are filled in
        // label order, so vertex n lies on the deepest one.
        int height = 0;
        while ((2 << height) <= n)
          ++height;
        EXPECT_EQ(maxDegree(tree), 3);
        EXPECT_EQ(distances(tree, 1)[n], height);
      } else if (name == "kary") {
        // Without --arity a vertex has up to 3 children; a parent makes the degree at most 4.
        EXPECT_EQ(degree[1], std::min(3, n - 1));
        EXPECT_LE(maxDegree(tree), 4);
      } else if (name == "caterpillar") {
        // The vertices that are not leaves lie on one path.
        int spine = 0;
        for (int v = 1; v <= n; ++v)
          spine += degree[v] > 1 ? 1 : 0;
        // An upper bound, because the end of the spine may have no leaf of its own and then be a
        // leaf itself.
        EXPECT_LE(spine, (n + 1) / 2);
        // The spine takes the labels up to half of n, rounded up. An edge between two spine
        // vertices must join neighbours, and any other edge must start on the spine.
        for (auto [a, b] : tree.edges)
          EXPECT_TRUE(a <= (n + 1) / 2 && (b <= (n + 1) / 2 ? b == a + 1 : true));
      } else if (name == "window" || name == "random") {
        // The window's default is n: each parent among all the vertices
        // before; random in Pruefer decoding order, each leaf first.
        if (name == "window") {
          for (auto [a, b] : tree.edges)
            EXPECT_LT(a, b);
        }
      } else if (name == "stars-of-stars") {
        // Vertex 1 is joined to the hubs, whose number is the root of n - 1, rounded down. With at
        // least two vertices left over, two of them sit on different hubs, and the way between
        // them has 4 edges.
        int hubs = 1;
        while ((hubs + 1) * (hubs + 1) <= n - 1)
          ++hubs;
        EXPECT_EQ(degree[1], hubs);
        EXPECT_EQ(diameter(tree),
                  n - 1 > hubs + 1 ? 4 : std::min(n - 1, 2) + (n - 1 > hubs ? 1 : 0));
      } else if (name == "comb") {
        // The spine has the root of n vertices, rounded up: 3 for 7 and 32 for 1001. An inner
        // spine vertex has two neighbours on it and at most one tooth, hence the limit of 3.
        int spine = 1;
        while (spine * spine < n)
          ++spine;
        for (int v = 1; v <= spine; ++v)
          EXPECT_GE(degree[v], v == 1 || v == spine ? 1 : 2) << v;
        EXPECT_LE(maxDegree(tree), 3);
      }
    }
  }
  // The options' own values.
  EXPECT_EQ(diameter(generated(kept + "window 50 --window=1")), 49);
  // These values reach the limits of the options: 49 legs or 49 leaves on 50 vertices make a star,
  // and a broom without leaves is a path with 49 edges.
  EXPECT_EQ(degrees(generated(kept + "kary 50 --arity=7"))[1], 7);
  EXPECT_EQ(degrees(generated(kept + "spider 50 --legs=49"))[1], 49);
  EXPECT_EQ(diameter(generated(kept + "broom 50 --star=0")), 49);
  EXPECT_EQ(degrees(generated(kept + "broom 50 --star=49"))[1], 49);
  // A window of 5 allows a parent just among the 5 vertices before. The loop's reference to the
  // edges keeps the returned tree alive until the loop ends.
  for (auto [a, b] : generated(kept + "window 200 --window=5").edges)
    EXPECT_TRUE(a < b && b - a <= 5) << a << " " << b;
}

// The labels, the order and the ends, each on its own.
TEST(Generator, LabelsOrderAndEnds) {
  const std::string shape = " spider 40 --legs=5";
  // The baseline with all three random steps off; each run below turns one back on. Their
  // arguments differ and so do their seeds, so the comparison needs a shape that does not depend
  // on the seed, as a spider does not.
  Tree built = generated("--labels=keep --order=keep --keep-ends" + shape);
  // Takes the tree by value, so the caller's order is left alone for the comparisons that follow.
  // With unordered set, edge (7, 2) becomes (2, 7), which makes lists comparable when ends were
  // turned.
  auto sorted = [](Tree tree, bool unordered) {
    for (auto& [a, b] : tree.edges)
      if (unordered && a > b) std::swap(a, b);
    std::sort(tree.edges.begin(), tree.edges.end());
    return tree.edges;
  };
  // The order: the same edges, as they were built, in another order.
  Tree shuffled = generated("--labels=keep --keep-ends" + shape);
  EXPECT_EQ(sorted(shuffled, false), sorted(built, false));
  EXPECT_NE(shuffled.edges, built.edges);
  // The ends: the same list, some edges turned round.
  Tree ends = generated("--labels=keep --order=keep" + shape);
  EXPECT_EQ(sorted(ends, true), sorted(built, true));
  EXPECT_NE(ends.edges, built.edges);
  // The labels: the same degrees, some vertex renamed.
  Tree relabelled = generated("--order=keep --keep-ends" + shape);
  std::vector<int> a = degrees(relabelled);
  std::vector<int> b = degrees(built);
  // Renaming moves the degrees to other vertices but leaves their sorted list as it was.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  EXPECT_NE(relabelled.edges, built.edges);
  // Breadth first: distances from vertex 1 never go down; depth first: each
  // edge starts on the path from vertex 1 to the vertex found last.
  for (const char* line : {"--labels=keep --order=bfs --keep-ends random 300",
                           "--labels=keep --order=dfs --keep-ends random 300"}) {
    SCOPED_TRACE(line);
    Tree tree = generated(line);
    expectTree(tree, 300);
    std::vector<int> d = distances(tree, 1);
    std::vector<int> path = {1};
    int last = 0;
    for (auto [u, v] : tree.edges) {
      // Holds because --keep-ends leaves the end nearer to vertex 1 first.
      EXPECT_EQ(d[v], d[u] + 1);
      if (std::string(line).find("bfs") != std::string::npos) {
        EXPECT_GE(d[v], last);
        last = d[v];
      } else {
        // Goes back up to the vertex where the edge starts. After 1-2 and 2-3 the path is 1, 2, 3;
        // edge 1-4 then leaves 1, 4. A later edge from 2 would empty the path and fail, because
        // the search had already left vertex 2.
        while (!path.empty() && path.back() != u)
          path.pop_back();
        ASSERT_FALSE(path.empty());
        path.push_back(v);
      }
    }
  }
}

// Every shape, in three orders and labellings, on a few sizes, is a valid
// test; run in one shell, which names the lines whose test is not.
TEST(Generator, EveryTestIsValid) {
  std::string lines;
  for (const char* shape : {"path", "star", "broom", "caterpillar", "spider", "binary", "kary",
                            "random", "window", "stars-of-stars", "comb", "hard"}) {
    for (const char* how : {"", "--labels=keep --order=bfs", "--order=dfs --keep-ends"}) {
      for (int n : {1, 2, 999})
        lines += std::string(how) + " " + shape + " " + std::to_string(n) + "\n";
    }
  }
  Folder folder;
  folder.write("lines", lines);
  // The variable is unquoted on purpose of splitting: the shell turns each line into separate
  // arguments. The status tested is that of the last command in the pipe, the validator, which
  // answers 42 for a valid test. Its complaints go to standard output with the "invalid" lines, so
  // empty output means that all 108 lines passed.
  const std::string script = "while read -r line; do '" GENERATOR_PATH "' $line | '" CHECKER_PATH
                             "' --validate-input 2>&1; [ $? = 42 ] || echo \"invalid: $line\"; "
                             "done < lines";
  RunOptions options;
  options.stdinPath = "-";
  options.program = "/bin/sh";
  // The script opens "lines" by a relative name, so the shell has to start in the folder.
  options.workDir = folder.path();
  RunResult run = runChecker("", options, {"-c", script});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(describeEnd(run), "exit 0");
}

// The reference's and the least depth of a test, as the checker reports them.
std::pair<int, int> depths(const std::string& test) {
  RunResult run = runChecker(test, {}, {"--optimal"});
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(lines.size(), 3u) << run.out << run.err;
  return lines.size() == 3 ? std::make_pair(std::stoi(lines[1]), std::stoi(lines[2]))
                           : std::make_pair(0, 0);
}

TEST(Generator, HardBeatsTheBestBroom) {
  const std::string n = "1000";
  int broomGap = 0;
  for (int star = 1; star <= 40; ++star) {
    auto [reference, least] = depths(generate("--labels=keep --order=keep --keep-ends broom " + n +
                                              " --star=" + std::to_string(star))
                                         .out);
    // The gap is how much deeper the reference cuts than necessary; the largest over 40 broom
    // sizes is kept.
    broomGap = std::max(broomGap, reference - least);
  }
  // A failed run counts as depths 0 and 0, a gap of 0. This lower bound keeps the comparison with
  // the hard shape from passing against brooms that yielded nothing.
  EXPECT_GE(broomGap, 6);
  auto [reference, least] = depths(generate("hard " + n).out);
  EXPECT_GE(reference - least, broomGap);
  EXPECT_GE(reference - least, 28);  // the search's figure in docs/setting.md
}

TEST(Generator, UsageErrors) {
  struct Case {
    const char* args;
    const char* message;
  };
  // Several rows sit one step outside a limit: N at 0 and 10000001, a seed of 2 to the 64th, an
  // effort of 1001. "--s" could begin --seed or --star, and an ambiguous prefix gets the same
  // message as an unknown option.
  const Case cases[] = {
      {"", "missing SHAPE and N"},
      {"path", "missing N"},
      {"path 5 6", "3 operands: give SHAPE N"},
      {"tree 5",
       "SHAPE takes path, star, broom, caterpillar, spider, binary, kary, random, window, "
       "stars-of-stars, comb or hard, not 'tree'"},
      {"path 0", "N takes a whole number from 1 to 10000000, not '0'"},
      {"path 10000001", "N takes a whole number from 1 to 10000000, not '10000001'"},
      {"path 1e3", "N takes a whole number from 1 to 10000000, not '1e3'"},
      {"path +5", "N takes a whole number from 1 to 10000000, not '+5'"},
      {"hard 1000001", "N takes a whole number from 1 to 1000000 with SHAPE hard, not '1000001'"},
      {"--bogus path 5", "unknown or ambiguous option '--bogus'"},
      {"--s=1 path 5", "unknown or ambiguous option '--s'"},
      {"-x path 5", "unknown option '-x'"},
      {"--order=up path 5", "--order takes shuffle, keep, bfs or dfs, not 'up'"},
      {"--labels= path 5", "--labels takes shuffle or keep, not ''"},
      {"--seed=-1 path 5", "--seed takes a whole number from 0 to 18446744073709551615, not '-1'"},
      {"--seed=18446744073709551616 path 5",
       "--seed takes a whole number from 0 to 18446744073709551615, not "
       "'18446744073709551616'"},
      {"path 5 --seed", "--seed needs a value: a whole number from 0 to 18446744073709551615"},
      {"--keep-ends=1 path 5", "--keep-ends takes no value"},
      {"--star=5 path 5", "--star needs SHAPE broom"},
      {"--effort=2 random 5", "--effort needs SHAPE hard"},
      {"--star=5 broom 5", "--star takes at most N-1 leaves, 4 with N = 5"},
      {"--legs=5 spider 5", "--legs takes at most N-1 legs, 4 with N = 5"},
      {"--legs=0 spider 5", "--legs takes a whole number from 1 to N-1, not '0'"},
      {"--arity=0 kary 5", "--arity takes a whole number from 1 to 10000000, not '0'"},
      {"--window=x window 5", "--window takes a whole number from 1 to 10000000, not 'x'"},
      {"--effort=1001 hard 5", "--effort takes a whole number from 1 to 1000, not '1001'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult run = generate(c.args);
    EXPECT_EQ(describeEnd(run), "exit 2");
    EXPECT_EQ(run.out, "");
    // The frame around the message is the same for every error, so the table holds just its
    // middle. The whole text is compared, which also rules out a second line.
    EXPECT_EQ(run.err, std::string("usage error: ") + c.message + " (see generator --help)\n");
  }
  // An argument's outside bytes, escaped.
  RunOptions options;
  options.program = GENERATOR_PATH;
  options.stdinPath = "-";
  RunResult run = runChecker("", options, {"p\x01th", "5"});
  // The byte with value 1 must appear as the four characters \x01, so that a control byte from the
  // command line does not reach the terminal.
  EXPECT_NE(run.err.find("not 'p\\x01th'"), std::string::npos) << run.err;
  // --help and --version, whatever follows.
  EXPECT_EQ(describeEnd(generate("--help path")), "exit 0");
  EXPECT_EQ(generate("--version").out.rfind("generator ", 0), 0u);
}

}  // namespace
