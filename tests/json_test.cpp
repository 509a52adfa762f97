// --json: the object's exact form, every level against the model and every
// chain against --explain, answers held against a tree in each form, the
// failures of each kind as JSON, and the usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "json_read.h"
#include "judging_fixtures.h"
#include "model.h"
#include "run_checker.h"

namespace {

using json::Value;

// The --json output of a run that succeeds, parsed; the line must be one
// compact object that writes back exactly as read.
Value parsedReport(const RunResult& got, const std::string& context) {
  // These are EXPECT checks because the ASSERT forms return without a value, which a function
  // returning a Value cannot do. A run that failed is therefore still parsed, and the caller gets
  // whatever parseLine made of its output.
  EXPECT_EQ(describeEnd(got), "exit 0") << context << "\n" << got.err;
  EXPECT_EQ(got.err, "") << context;
  Value v = json::parseLine(got.out);
  // Comparing the bytes written back catches what parsing alone would let through, such as a
  // string escaped in another way. The line feed is added here because write gives the value
  // alone.
  EXPECT_EQ(json::write(v) + "\n", got.out) << context;
  return v;
}

// A member that is missing reads as a null value without items, so it comes out as an empty list
// and fails the comparison with the model's levels instead of stopping the test.
std::vector<int> ints(const Value& list) {
  std::vector<int> out;
  for (const Value& item : list.items)
    out.push_back(static_cast<int>(item.number));
  return out;
}

// The edge positions of the chain --explain writes under "Deepest cuts of
// <whose> solution:".
std::vector<int> explainedChain(const std::string& report, const std::string& whose) {
  std::vector<int> chain;
  std::size_t at = report.find("Deepest cuts of " + whose + " solution:\n");
  // No edge has position -1, so a missing heading cannot be taken for the empty chain of a tree
  // without edges.
  if (at == std::string::npos) return {-1};
  // The text searched for ends in the heading's own line feed, so the first one found from there
  // closes the heading and the stream starts at the chain's first line.
  std::istringstream lines(report.substr(report.find('\n', at) + 1));
  std::string line;
  // The chain ends at the first line without ": edge ", such as the next heading, or at the end of
  // the report. The mark is 7 characters long and atoi stops at the space after the number, so "2:
  // edge 4 (5 6) leaves 2 and 1 vertices" gives 4 and not the leading 2.
  while (std::getline(lines, line) && line.find(": edge ") != std::string::npos)
    chain.push_back(std::atoi(line.c_str() + line.find(": edge ") + 7));
  return chain;
}

// 1-based positions, as --json lists them, of 0-based edges.
std::vector<int> positions(const std::vector<int>& edges) {
  std::vector<int> out;
  for (int e : edges)
    out.push_back(e + 1);
  return out;
}

// Takes a vertex count and then pairs until one cannot be read whole. The number of pairs is not
// compared with n, so a cut-off text gives a shorter edge list and no error.
Tree readTree(const std::string& text) {
  std::istringstream in(text);
  Tree tree;
  in >> tree.n;
  for (int a = 0, b = 0; in >> a >> b;)
    tree.edges.emplace_back(a, b);
  return tree;
}

// Per edge of `tree` (0-based), the level at which the order written by
// --order=optimal for it cuts that edge, and that order.
std::vector<int> optimalLevels(const Tree& tree, Tree& written) {
  // Only the order is taken from the checker; the levels in that order are the model's, so a wrong
  // level in the JSON cannot confirm itself.
  written = readTree(runChecker(formatTree(tree), {}, {"--order=optimal"}).out);
  std::vector<int> writtenLevel = modelYourLevels(written);
  std::vector<int> level(tree.edges.size(), 0);
  for (std::size_t e = 0; e < tree.edges.size(); ++e) {
    // Pairs are compared as written, so the order must keep each edge the way round the tree has
    // it. For the tree 1 2, 2 3, 3 4 written as 2 3, 1 2, 3 4 the written levels 1, 2, 2 become 2,
    // 1, 2 at the tree's positions. An edge that is not found keeps 0, which no cut has since
    // levels start at 1.
    auto at = std::find(written.edges.begin(), written.edges.end(), tree.edges[e]);
    if (at != written.edges.end())
      level[e] = writtenLevel[static_cast<std::size_t>(at - written.edges.begin())];
  }
  return level;
}

// Literal lines fix the order of keys, the absence of spaces and the final line feed. In the first
// tree, cutting in the listed order takes edge 1 at level 1 and edge 2 at level 2, which parts
// {2,3} from {4,5,6,7}. Edge 3 is then cut at level 3 on one side, and edges 4, 5, 6 at levels 3,
// 4, 5 on the other. The chain holds the cuts leading to the deepest one: 1, 2, 4, 5, 6.
TEST(Json, SmallTreesExactly) {
  RunResult got = runChecker("7\n3 1\n7 2\n2 3\n4 6\n6 5\n6 7\n", {}, {"--json"});
  EXPECT_EQ(got.out,
            "{\"n\":7,\"your\":{\"depth\":5,\"levels\":[1,2,3,3,4,5],\"chain\":[1,2,4,5,6]},"
            "\"std\":{\"depth\":3,\"levels\":[3,3,2,2,3,1],\"chain\":[6,4,5]}}\n");
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(describeEnd(got), "exit 0");
  // No edges: empty lists, with or without --optimal.
  for (const char* input : {"1\n", "0\n"}) {
    got = runChecker(input, {}, {"--optimal", "--json"});
    std::string none = "{\"depth\":0,\"levels\":[],\"chain\":[]}";
    // input[0] is the vertex count as a single character, which works because both inputs have a
    // one-digit count.
    EXPECT_EQ(got.out, std::string("{\"n\":") + input[0] + ",\"your\":" + none +
                           ",\"std\":" + none + ",\"optimal\":" + none + "}\n");
  }
  // The two options stand the other way round than above, and "optimal" must still be the last
  // key.
  got = runChecker("2\n2 1\n", {}, {"--json", "--optimal"});
  std::string one = "{\"depth\":1,\"levels\":[1],\"chain\":[1]}";
  EXPECT_EQ(got.out,
            "{\"n\":2,\"your\":" + one + ",\"std\":" + one + ",\"optimal\":" + one + "}\n");
}

// Each solution's levels against the model, its depth against the model and
// the report, and its chain against --explain (for the optimal solution,
// --explain of the order --order=optimal writes).
TEST(Json, LevelsAndChainsAgainstTheModel) {
  std::mt19937 rng(3030);
  for (Shape shape : kAllShapes) {
    // Every size has at least one edge, which the max_element below needs: it may not be
    // dereferenced on an empty list of levels.
    for (int n : {2, 3, 7, 12, 16, 45}) {
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      std::string context = std::string(shapeName(shape)) + " n=" + std::to_string(n);
      Value v = parsedReport(runChecker(formatTree(tree), {}, {"--json", "--optimal"}), context);
      // Keys are asserted before any lookup, since a missing one would only read as a null value
      // and show up later as a puzzling wrong number.
      ASSERT_EQ(v.keys(), (std::vector<std::string>{"n", "your", "std", "optimal"})) << context;
      EXPECT_EQ(v["n"].number, n) << context;
      std::string explained = runChecker(formatTree(tree), {}, {"--explain"}).out;
      std::vector<int> yourLevels = modelYourLevels(tree);
      std::vector<int> stdLevels = modelStdLevels(tree);
      Tree written;
      std::vector<int> bestLevels = optimalLevels(tree, written);
      // The levels are held by reference to vectors that outlive the loop below. The chains are
      // held by value because two of them are temporaries returned by explainedChain.
      struct Expected {
        const char* key;
        const std::vector<int>& levels;
        std::vector<int> chain;
      };
      std::vector<int> writtenChain =
          explainedChain(runChecker(formatTree(written), {}, {"--explain"}).out, "your");
      // --explain numbered the edges of the written order, while --json numbers those of the tree.
      // With the tree 1 2, 2 3, 3 4 written as 2 3, 1 2, 3 4, position 1 stands for edge 2 3 and
      // becomes position 2.
      for (int& position : writtenChain) {
        auto at = std::find(tree.edges.begin(), tree.edges.end(), written.edges[position - 1]);
        position = static_cast<int>(at - tree.edges.begin()) + 1;
      }
      for (const Expected& e : {Expected{"your", yourLevels, explainedChain(explained, "your")},
                                Expected{"std", stdLevels, explainedChain(explained, "std")},
                                Expected{"optimal", bestLevels, writtenChain}}) {
        const Value& s = v[e.key];
        ASSERT_EQ(s.keys(), (std::vector<std::string>{"depth", "levels", "chain"})) << context;
        EXPECT_EQ(ints(s["levels"]), e.levels) << context << " " << e.key;
        EXPECT_EQ(ints(s["chain"]), e.chain) << context << " " << e.key;
        // The chain is checked twice, against the checker's other output and against the model, so
        // an error shared by both outputs is still seen.
        EXPECT_EQ(ints(s["chain"]), positions(modelChain(tree, e.levels))) << context;
        int depth = *std::max_element(e.levels.begin(), e.levels.end());
        EXPECT_EQ(s["depth"].number, depth) << context << " " << e.key;
      }
      EXPECT_EQ(v["your"]["depth"].number, modelYour(tree)) << context;
      EXPECT_EQ(v["std"]["depth"].number, modelStd(tree)) << context;
      // The model finds the least depth by a search, so it is asked only for the smaller trees. At
      // 45 vertices the optimal solution is still held to the levels of the written order.
      if (n <= 16) {
        EXPECT_EQ(v["optimal"]["depth"].number, modelLeast(tree)) << context;
      }
    }
  }
}

// An answer held against a tree, in each form: the positions are the
// answer's for every solution; the reference and the least depth are the
// tree's, their levels the tree's levels carried to the answer's positions.
TEST(Json, AnswersHeldAgainstATree) {
  std::mt19937 rng(3131);
  Folder folder;
  for (Shape shape : {Shape::kRandom, Shape::kCaterpillar, Shape::kSpiderEqual, Shape::kBroom}) {
    Tree tree = scramble(makeShape(shape, 14, rng), rng);
    std::string treeFile = folder.write("tree.txt", formatTree(tree));
    // A plain run on the tree gives the reference and least-depth levels by the tree's positions;
    // the loop over the forms moves them to the answer's positions.
    Value ofTree = parsedReport(runChecker(formatTree(tree), {}, {"--json", "--optimal"}), "tree");
    Tree answer = randomAnswer(tree, rng);
    // Where each answer edge stands in the tree (0-based), whichever way round.
    std::vector<int> inTree;
    for (auto [a, b] : answer.edges) {
      auto at = std::find(tree.edges.begin(), tree.edges.end(), std::make_pair(a, b));
      if (at == tree.edges.end())
        at = std::find(tree.edges.begin(), tree.edges.end(), std::make_pair(b, a));
      inTree.push_back(static_cast<int>(at - tree.edges.begin()));
    }
    std::string pairs;
    std::string indices;
    for (std::size_t k = 0; k < answer.edges.size(); ++k) {
      // Pairs carry no count line, unlike the input form, and the indices count from 1 while
      // inTree counts from 0.
      pairs += std::to_string(answer.edges[k].first) + " " +
               std::to_string(answer.edges[k].second) + "\n";
      indices += std::to_string(inTree[k] + 1) + "\n";
    }
    // Held as indices, the answer's edges are the tree's, as the tree lists them.
    Tree asIndices = answer;
    // Only the way round of an edge can change here; the sequence stays the answer's, so position
    // k means the same edge in every form.
    for (std::size_t k = 0; k < answer.edges.size(); ++k)
      asIndices.edges[k] = tree.edges[static_cast<std::size_t>(inTree[k])];
    struct Form {
      const char* name;
      std::string text;
      const Tree& edges;
    };
    for (const Form& form : {Form{"input", formatTree(answer), answer},
                             Form{"pairs", pairs, answer}, Form{"indices", indices, asIndices}}) {
      std::string context = std::string(shapeName(shape)) + " --answer=" + form.name;
      // These two arguments must stay the first ones: the resize further down keeps exactly them
      // for the --explain run.
      std::vector<std::string> args = {"--tree=" + treeFile, std::string("--answer=") + form.name};
      args.push_back("--optimal");
      args.push_back("--json");
      Value v = parsedReport(runChecker(form.text, {}, args), context);
      EXPECT_EQ(v["n"].number, tree.n) << context;
      EXPECT_EQ(ints(v["your"]["levels"]), modelYourLevels(form.edges)) << context;
      for (const char* key : {"std", "optimal"}) {
        std::vector<int> carried;
        // With inTree 2, 0, 1 and tree levels 2, 1, 2 the carried levels are 2, 2, 1. Moving
        // levels between positions leaves their maximum alone, so the depth must equal the tree's.
        for (int e : inTree)
          carried.push_back(static_cast<int>(ofTree[key]["levels"].items[e].number));
        EXPECT_EQ(ints(v[key]["levels"]), carried) << context << " " << key;
        EXPECT_EQ(v[key]["depth"].number, ofTree[key]["depth"].number) << context << " " << key;
        // The chain is worked out afresh on the answer's edges from the carried levels, not
        // translated from the chain in ofTree.
        EXPECT_EQ(ints(v[key]["chain"]), positions(modelChain(form.edges, carried)))
            << context << " " << key;
      }
      // Drops --optimal and --json, as --json is refused together with --explain.
      args.resize(2);
      args.push_back("--explain");
      std::string explained = runChecker(form.text, {}, args).out;
      EXPECT_EQ(ints(v["your"]["chain"]), explainedChain(explained, "your")) << context;
      EXPECT_EQ(ints(v["std"]["chain"]), explainedChain(explained, "std")) << context;
    }
  }
}

// A large tree: the lists are whole and agree with the depth.
TEST(Json, LargeTree) {
  std::mt19937 rng(3232);
  Tree tree = scramble(makeShape(Shape::kRandom, 200000, rng), rng);
  Value v = parsedReport(runChecker(formatTree(tree), {}, {"--json", "--optimal"}), "large");
  for (const char* key : {"your", "std", "optimal"}) {
    std::vector<int> levels = ints(v[key]["levels"]);
    std::vector<int> chain = ints(v[key]["chain"]);
    // Fatal, because the next lines take the maximum of the levels and index them by the chain.
    ASSERT_EQ(levels.size(), tree.edges.size()) << key;
    int depth = static_cast<int>(v[key]["depth"].number);
    EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), depth) << key;
    ASSERT_EQ(static_cast<int>(chain.size()), depth) << key;
    // A chain holds one cut for each level from 1 to the depth, so its k-th entry, counted from 0,
    // must have level k + 1.
    for (int k = 0; k < depth; ++k)
      EXPECT_EQ(levels[static_cast<std::size_t>(chain[k] - 1)], k + 1) << key;
  }
}

// A run that fails: its usual line and status, and on standard output that
// line as JSON.
TEST(Json, Failures) {
  Folder folder;
  std::string tree = folder.write("tree.txt", "4\n1 2\n2 3\n3 4\n");
  std::string cycle = folder.write("cycle.txt", "4\n1 2\n2 3\n3 1\n");
  // The name holds a quote, a backslash and a line feed. The error line doubles the backslash and
  // writes the line feed as \x0a, so it stays one line; JSON then escapes the result once more,
  // and parsing must give back the line as it stands on standard error.
  std::string odd = folder.write("o\"d\\d\n.txt", "3\n1 2\n");
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string line;
  };
  // Statuses follow the kind of failure: 1 for a graph that is not a tree or a wrong answer, 2 for
  // malformed input or an invalid tree file, 3 for a file that cannot be read. A fault in the tree
  // file names the file, while one in the input does not, even when the input comes from a named
  // file.
  const std::vector<Case> cases = {
      {{}, "4\n1 2\n2 3\n3 1\n", 1, "not a tree"},
      {{}, "3\n1 2\n", 2, "invalid input: edge 2 of 2: first vertex missing (found end of input)"},
      {{}, "3\n1 \"\n", 2, "invalid input: edge 1 of 2: second vertex missing (found '\"')"},
      {{odd}, "", 2, "invalid input: edge 2 of 2: first vertex missing (found end of input)"},
      {{folder.path() + "/none\"\\"},
       "",
       3,
       "error: cannot read " + folder.path() + "/none\"\\\\ (No such file or directory)"},
      {{"--tree=" + tree},
       "4\n1 2\n2 3\n2 4\n",
       1,
       "wrong answer: edge 3 (2 4) is not an edge of the tree"},
      {{"--tree=" + tree, "--answer=indices"},
       "1\n2\n2\n",
       1,
       "wrong answer: edge number 2 at position 3 repeats position 2"},
      {{"--tree=" + tree, "--answer=pairs"},
       "1 2\n2 x\n",
       2,
       "invalid input: edge 2 of 3: second vertex missing (found 'x')"},
      {{"--tree=" + cycle}, "4\n1 2\n2 3\n3 4\n", 2, "invalid tree file " + cycle + ": not a tree"},
      {{"--tree=" + odd},
       "3\n1 2\n2 3\n",
       2,
       "invalid tree file " + folder.path() +
           "/o\"d\\\\d\\x0a.txt: edge 2 of 2: first vertex missing (found end of input)"},
  };
  for (const Case& c : cases) {
    for (bool optimal : {false, true}) {
      std::vector<std::string> args = c.args;
      // --json goes before the operands and the other options, --optimal after them, and neither
      // may change the failure.
      args.insert(args.begin(), "--json");
      if (optimal) args.push_back("--optimal");
      RunResult got = runChecker(c.input, {}, args);
      std::string context = c.line + (optimal ? " (--optimal)" : "");
      EXPECT_EQ(got.err, c.line + "\n") << context;
      EXPECT_EQ(got.exitStatus, c.status) << context;
      Value v = json::parseLine(got.out);
      EXPECT_EQ(json::write(v) + "\n", got.out) << context;
      ASSERT_EQ(v.keys(), (std::vector<std::string>{"status", "error"})) << got.out;
      EXPECT_EQ(v["status"].number, c.status) << context;
      EXPECT_EQ(v["error"].text, c.line) << context;
    }
  }
  // Running out of memory, and a report that cannot be written.
  if (!kSanitized) {
    // Sanitizers reserve far more address space than this limit of 24 MiB, so a sanitized program
    // could not run under it.
    RunOptions tight;
    tight.addressSpaceBytes = 24L << 20;
    std::mt19937 rng(3333);
    RunResult got = runChecker(formatTree(makeShape(Shape::kPath, 1000000, rng)), tight,
                               {"--json", "--optimal"});
    EXPECT_EQ(got.exitStatus, 3);
    // Only the start is compared, because the text in the parentheses is not fixed by this test.
    // rfind with position 0 matches at the start of the string and nowhere else.
    ASSERT_EQ(got.err.rfind("error: out of memory (", 0), 0u) << got.err;
    Value v = json::parseLine(got.out);
    EXPECT_EQ(v["error"].text + "\n", got.err);
  }
  RunOptions full;
  // On Linux, writes to /dev/full fail for lack of space. The JSON is lost with standard output,
  // which leaves the error line and the status to check.
  full.stdoutPath = "/dev/full";
  RunResult got = runChecker("3\n1 2\n2 3\n", full, {"--json"});
  EXPECT_EQ(got.err, "error: cannot write the report (No space left on device)\n");
  EXPECT_EQ(got.exitStatus, 3);
}

// Each option that --json excludes is named in the message, and --accept and --interface are named
// even when three operands are present too. Unlike the failures above, a usage error writes no
// JSON, so standard output must be empty.
TEST(Json, UsageErrors) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--explain"}, "--json cannot be combined with --explain"},
      {{"--order=std"}, "--json cannot be combined with --order"},
      {{"--dot=your"}, "--json cannot be combined with --dot"},
      {{"--validate-input"}, "--json cannot be combined with --validate-input"},
      {{"--accept=std", "t", "a", "f"}, "--json cannot be combined with --accept"},
      {{"--interface=cms", "t", "a", "c"}, "--json cannot be combined with --interface"},
      {{"--score=ratio"}, "--json cannot be combined with --score"},
      {{"t", "a", "f"}, "--json cannot be combined with the three operands of validator mode"},
      {{"--json=1"}, "--json takes no value"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> all = {"--json"};
    all.insert(all.end(), args.begin(), args.end());
    RunResult got = runChecker("2\n1 2\n", {}, all);
    EXPECT_EQ(got.err, "usage error: " + message + " (see checker --help)\n");
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.exitStatus, 2) << message;
  }
}

}  // namespace
