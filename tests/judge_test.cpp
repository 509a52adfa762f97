// Judging: answers held against the test's tree (--tree, --answer), and
// validator mode (three operands, exit 42 or 43, judgemessage.txt): exact
// tables, random answers against the model, mutated team outputs, large
// trees, and the export into a problem package.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "judging_fixtures.h"
#include "model.h"
#include "run_checker.h"

namespace {

// Leaves out the vertex count that formatTree writes first; the pairs form takes that count from
// the tree.
std::string pairsText(const Tree& tree) {
  std::string text;
  for (auto [a, b] : tree.edges)
    text += std::to_string(a) + " " + std::to_string(b) + "\n";
  return text;
}

// The answer's edges as positions (from 1) of the tree's edges.
std::string indicesText(const Tree& tree, const Tree& answer) {
  // Ends are compared both ways round, so an edge the answer has turned still finds its place: for
  // the tree 1 2, 2 3, 3 4 the answer 3 2, 1 2, 4 3 gives 2, 1, 3. Each answer edge adds one line
  // as long as the tree lists no edge twice. The scan over all pairs of edges suits small trees
  // only.
  std::string text;
  for (auto [a, b] : answer.edges) {
    for (size_t i = 0; i < tree.edges.size(); ++i) {
      auto [x, y] = tree.edges[i];
      if ((x == a && y == b) || (x == b && y == a)) text += std::to_string(i + 1) + "\n";
    }
  }
  return text;
}

// What one validator run leaves behind. The streams are kept beside the message because a verdict
// must leave both of them empty, while an error on the judge's side appears in the message and on
// standard error.
struct Verdict {
  RunResult run;
  std::string message;  // judgemessage.txt
};

// Validator mode: INPUT JUDGE_ANSWER FEEDBACK_DIR < team, flags after them.
Verdict validate(const Folder& folder, const std::string& tree, const std::string& judge,
                 const std::string& team, const std::vector<std::string>& flags = {},
                 const RunOptions& options = {}) {
  // The file names are the same on each call, so a call replaces the files of the one before. Read
  // what is needed from the Verdict before the next call on the same folder.
  std::string input = folder.write("test.in", tree);
  std::string answer = folder.write("judge.ans", judge);
  std::string feedback = folder.mkdir("feedback");
  // Removes the message of an earlier call, which would otherwise be read as this run's if the
  // checker wrote none.
  std::remove((feedback + "/judgemessage.txt").c_str());
  // The feedback directory is given with a trailing slash here, and without one in the tests that
  // call runChecker themselves, so both spellings are covered.
  std::vector<std::string> args = {input, answer, feedback + "/"};
  args.insert(args.end(), flags.begin(), flags.end());
  Verdict v{runChecker(team, options, args), ""};
  v.message = folder.read("feedback/judgemessage.txt");
  return v;
}

// One run with --tree: the tree goes into a file and the answer to standard input, with args
// placed after --tree. Failing cases expect an empty out, as no report may come before an error.
struct TreeCase {
  const char* name;
  std::string tree;
  std::vector<std::string> args;
  std::string answer;
  std::string out;
  std::string err;
  int status;
};

// The cases also fix which fault wins. A cycle in the tree file comes before anything in the
// answer, then the answer is read whole, then its count is compared, then its edges in answer
// order. So "5, 1 2, x" against six vertices is malformed with status 2, although its count is
// wrong as well.
TEST(TreeOption, Table) {
  Folder folder;
  // Messages name the tree file, so this path must match the name the loop below writes it under.
  std::string name = folder.path() + "/test.in";
  // In the case with --explain, cutting 4 5 first leaves {1,2,3,4} and {5,6}. The cuts 2 1, 3 2
  // and 4 3 then shorten the larger part to single vertices, which gives depth 4. The two counts
  // on a line follow the edge as the answer writes it: "2 1" leaves 3 vertices on the side of 2
  // and 1 on the side of 1. The std chain uses the answer's numbering too, so its first cut, the
  // middle edge, is edge 5.
  std::vector<TreeCase> cases = {
      {"an order of the tree's edges", kPath6, {}, kMiddleFirst, reportText(3, 3), "", 0},
      {"from one end", kPath6, {}, kFromOneEnd, reportText(5, 3), "", 0},
      {"the std depth of the tree as its file lists it",
       kTieTree,
       {},
       kTieAnswer,
       reportText(5, 5),
       "",
       0},
      {"with the least depth",
       kTieTree,
       {"--optimal"},
       kTieAnswer,
       reportText(5, 5) + "\nMinimum recursion depth of any solution: 4",
       "",
       0},
      {"chains named by the answer's positions and vertices",
       kPath6,
       {"--explain"},
       "6\n4 5\n2 1\n3 2\n5 6\n4 3\n",
       reportLines(4, 3) + "Deepest cuts of your solution:\n"
                           "1: edge 1 (4 5) leaves 4 and 2 vertices\n"
                           "2: edge 2 (2 1) leaves 3 and 1 vertices\n"
                           "3: edge 3 (3 2) leaves 2 and 1 vertices\n"
                           "4: edge 5 (4 3) leaves 1 and 1 vertices\n"
                           "Deepest cuts of std solution:\n"
                           "1: edge 5 (4 3) leaves 3 and 3 vertices\n"
                           "2: edge 4 (5 6) leaves 2 and 1 vertices\n"
                           "3: edge 1 (4 5) leaves 1 and 1 vertices\n",
       "",
       0},
      {"pairs", kPath6, {"--answer=pairs"}, "3 4 2 1 5 4 2 3 6 5", reportText(3, 3), "", 0},
      {"indices", kPath6, {"--answer=indices"}, "3\n1\n4\n2\n5\n", reportText(3, 3), "", 0},
      {"a tree without edges", "1\n", {}, "1\n", reportText(0, 0), "", 0},
      {"indices of a tree without edges",
       "1\n",
       {"--answer", "indices"},
       "",
       reportText(0, 0),
       "",
       0},
      // Faults of the answer, the first in answer order.
      {"another count",
       kPath6,
       {},
       "5\n1 2\n2 3\n3 4\n4 5\n",
       "",
       "wrong answer: the answer has 5 vertices, the tree has 6\n",
       1},
      {"one vertex",
       kPath6,
       {},
       "1\n",
       "",
       "wrong answer: the answer has 1 vertex, the tree has 6\n",
       1},
      {"not an edge",
       kPath6,
       {},
       "6\n1 2\n2 3\n4 6\n3 4\n5 6\n",
       "",
       "wrong answer: edge 3 (4 6) is not an edge of the tree\n",
       1},
      {"a self-loop",
       kPath6,
       {},
       "6\n1 2\n2 2\n3 4\n4 5\n5 6\n",
       "",
       "wrong answer: edge 2 (2 2) is not an edge of the tree\n",
       1},
      {"a repeat, turned round",
       kPath6,
       {},
       "6\n1 2\n2 3\n3 4\n4 5\n2 1\n",
       "",
       "wrong answer: edge 5 (2 1) repeats edge 1 (1 2)\n",
       1},
      {"the first fault in answer order",
       kPath6,
       {},
       "6\n1 2\n2 1\n1 6\n4 5\n5 6\n",
       "",
       "wrong answer: edge 2 (2 1) repeats edge 1 (1 2)\n",
       1},
      {"index outside",
       kPath6,
       {"--answer=indices"},
       "1 2 9 3 4",
       "",
       "wrong answer: edge number 9 at position 3 is outside 1..5\n",
       1},
      {"index outside, long",
       kPath6,
       {"--answer=indices"},
       "1 2 3 4 -0123456789012345678901234",
       "",
       "wrong answer: edge number -12345678901234567890... at position 5 is outside 1..5\n",
       1},
      {"index repeated",
       kPath6,
       {"--answer=indices"},
       "2 1 3 2 5",
       "",
       "wrong answer: edge number 2 at position 4 repeats position 1\n",
       1},
      {"a repeat before an index outside",
       kPath6,
       {"--answer=indices"},
       "2 2 0 3 5",
       "",
       "wrong answer: edge number 2 at position 2 repeats position 1\n",
       1},
      // Malformed answers: reading comes first.
      {"index missing",
       kPath6,
       {"--answer=indices"},
       "1 2 3 0",
       "",
       "invalid input: edge number 5 of 5: missing (found end of input)\n",
       2},
      {"pair missing",
       kPath6,
       {"--answer=pairs"},
       "1 2\n2 3\n3 4\n4 5\n5",
       "",
       "invalid input: edge 5 of 5: second vertex missing (found end of input)\n",
       2},
      {"pair outside",
       kPath6,
       {"--answer=pairs"},
       "1 2\n2 3\n3 7\n",
       "",
       "invalid input: edge 3 of 5: second vertex 7 is outside 1..6\n",
       2},
      {"malformed after another count",
       kPath6,
       {},
       "5\n1 2\nx",
       "",
       "invalid input: edge 2 of 4: first vertex missing (found 'x')\n",
       2},
      {"a huge count with three edges",
       kPath6,
       {},
       "2147483647\n1 2\n2 3\n3 4\n",
       "",
       "invalid input: edge 4 of 2147483646: first vertex missing (found end of input)\n",
       2},
      // The tree file's own faults.
      {"tree malformed",
       "4\n1 2\n2 x\n",
       {},
       kPath6,
       "",
       "invalid tree file " + name + ": edge 2 of 3: second vertex missing (found 'x')\n",
       2},
      {"tree count too large",
       "99999999999\n",
       {},
       kPath6,
       "",
       "invalid tree file " + name +
           ": vertex count 99999999999 does not fit a 32-bit signed int\n",
       2},
      {"tree with a cycle",
       "4\n1 2\n2 1\n3 4\n",
       {},
       "4\n1 2\n2 1\n3 4\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      {"tree with a self-loop",
       "3\n1 2\n3 3\n",
       {},
       "3\n1 2\n3 3\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      // The tree's cycle comes first, whatever the answer holds.
      {"tree with a cycle through vertex 1, answer its edges",
       "4\n1 2\n2 3\n3 1\n",
       {},
       "4\n3 1\n1 2\n2 3\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      {"tree with a cycle through vertex 1, answer malformed",
       "4\n1 2\n2 3\n3 1\n",
       {},
       "4\n1 2\n-",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      {"tree with an edge twice, answer of another count",
       "5\n1 2\n1 2\n2 3\n4 5\n",
       {},
       "3\n1 2\n2 3\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      {"tree with a cycle away from vertex 1, answer its edges",
       "5\n1 2\n3 4\n4 5\n5 3\n",
       {"--answer=indices"},
       "4\n3\n2\n1\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
      {"tree with a loop at vertex 1, answer a number outside",
       "3\n1 1\n2 3\n",
       {"--answer=indices"},
       "7\n1\n",
       "",
       "invalid tree file " + name + ": not a tree\n",
       2},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string tree = folder.write("test.in", c.tree);
    std::vector<std::string> args = {"--tree=" + tree};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult got = runChecker(c.answer, {}, args);
    // The plain report has no line feed at its end: the least depth is therefore joined with a
    // leading one, while the chains follow reportLines, whose lines are all ended.
    EXPECT_EQ(got.out, c.out);
    // A long number in an error is shortened, not echoed whole: -0123456789012345678901234 loses
    // its leading zero and is shown as its first 20 digits followed by dots.
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status));
  }
}

// Trees large enough for either numbering, each with a cycle and a vertex
// left out: the check made before the numbering by runs (chains), and the
// one made on the way breadth first (a star).
TEST(TreeOption, LargeTreesWithACycle) {
  Folder folder;
  // The lambda below uses n without capturing it, which the language allows because n is a
  // constant known at compile time. A value found at run time would need a capture.
  const int n = 70000;
  // Writes the count, one edge for each v from first to last - 1, and then the extra edges. The
  // edge joins v, or vertex 1 for a star, to v + 1. Callers must choose the range so that the
  // total is n - 1 edges, or the text would be malformed and the cycle would not be what is
  // refused.
  auto text = [](int first, int last, bool star, const std::string& more) {
    std::string t = std::to_string(n) + "\n";
    for (int v = first; v < last; ++v)
      t += std::to_string(star ? 1 : v) + " " + std::to_string(v + 1) + "\n";
    return t + more;
  };
  // In the closed path, v runs from 1 to 69998 and gives 69998 edges over the vertices up to
  // 69999. The closing edge makes 69999, the right number for 70000 vertices, with vertex 70000
  // left out. The second case writes one path edge fewer and adds two, and the star adds one edge
  // between two leaves. An edge count alone therefore cannot tell any of them from a tree.
  struct {
    const char* name;
    std::string tree;
  } cases[] = {
      {"a path closed into a cycle", text(1, n - 1, false, std::to_string(n - 1) + " 1\n")},
      {"a path, then one edge twice more", text(1, n - 2, false, "1 2\n1 2\n")},
      {"a star with two leaves joined", text(1, n - 1, true, "2 3\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string tree = folder.write("test.in", c.tree);
    // A malformed answer and one that repeats the tree's own text must both end in the same line,
    // because the tree is refused whatever the answer is.
    for (const std::string& given : {std::string("x\n"), c.tree}) {
      RunResult got = runChecker(given, {}, {"--tree=" + tree});
      EXPECT_EQ(got.err, "invalid tree file " + tree + ": not a tree\n");
      EXPECT_EQ(got.out, "");
      EXPECT_EQ(describeEnd(got), "exit 2");
    }
  }
}

// Covers where the two texts come from: either one may be standard input while the other is a
// file, and the value of --tree may follow as a separate argument, even after the operand.
TEST(TreeOption, FilesAndStandardInput) {
  Folder folder;
  std::string tree = folder.write("test.in", kPath6);
  std::string answer = folder.write("answer.txt", kMiddleFirst);
  // The answer from a file, the tree from standard input.
  RunResult got = runChecker(kPath6, {}, {"--tree=-", answer});
  EXPECT_EQ(got.out, reportText(3, 3));
  got = runChecker("", {}, {answer, "--tree", tree});
  EXPECT_EQ(got.out, reportText(3, 3));
  // A tree file that cannot be opened is an error with status 3, whereas one that opens but holds
  // no tree ends with status 2.
  got = runChecker(kMiddleFirst, {}, {"--tree=" + folder.path() + "/missing"});
  EXPECT_EQ(got.err,
            "error: cannot read " + folder.path() + "/missing (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  // Drawn with the answer's edges, cut as the tree's reference cuts them.
  got = runChecker(kMiddleFirst, {}, {"--tree=" + tree, "--dot=std"});
  EXPECT_EQ(describeEnd(got), "exit 0");
  // The label is the level of the cut. The middle edge has level 1, and edge 2 -- 1 is drawn the
  // way round the answer writes it. Only the start of each line is searched for, which leaves the
  // rest of its attributes free.
  EXPECT_NE(got.out.find("  3 -- 4 [label=1"), std::string::npos) << got.out;
  EXPECT_NE(got.out.find("  2 -- 1 [label=2"), std::string::npos) << got.out;
}

// With --order and no --tree, --answer chooses the form of the output. On a path of four vertices
// the middle edge is cut first and the outer two follow, so the order is 2 3, 1 2, 3 4, or 2, 1, 3
// as positions in the input. Only the input form starts with the vertex count.
TEST(Orders, WrittenInEachAnswerForm) {
  const std::string tree = "4\n1 2\n2 3\n3 4\n";
  struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--order=std", "--answer=input"}, "4\n2 3\n1 2\n3 4\n"},
      {{"--order=std", "--answer=pairs"}, "2 3\n1 2\n3 4\n"},
      {{"--order=std", "--answer=indices"}, "2\n1\n3\n"},
      {{"--order=optimal", "--answer=indices"}, "2\n1\n3\n"},
      {{"--order=optimal", "--answer=pairs"}, "2 3\n1 2\n3 4\n"},
  };
  for (const auto& c : cases) {
    RunResult got = runChecker(tree, {}, c.args);
    EXPECT_EQ(got.out, c.out) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(describeEnd(got), "exit 0");
  }
  // Written in a form, fed back in that form: the std depth as "your".
  Folder folder;
  // The tree goes into a file in its own order because the std depth is that of the tree as
  // listed. The written order is then only the answer, and its depth must equal the reference it
  // was made from, which is 5 on both lines of the report.
  std::string file = folder.write("test.in", kTieTree);
  for (const char* form : {"input", "pairs", "indices"}) {
    RunResult order = runChecker(kTieTree, {}, {"--order=std", std::string("--answer=") + form});
    RunResult back = runChecker(order.out, {}, {"--tree=" + file, std::string("--answer=") + form});
    EXPECT_EQ(back.out, reportText(5, 5)) << form;
  }
}

// One validator run: tree, judge and team are the contents of the two files and of standard input,
// and flags follow the three operands. The status is 42 for an accepted answer and 43 for any
// fault of the team.
struct ValidatorCase {
  const char* name;
  std::string tree;
  std::string judge;
  std::vector<std::string> flags;
  std::string team;
  std::string message;  // judgemessage.txt
  int status;
};

// A message has the two report lines, then the line of the bound when --optimal or a bound other
// than std is used, then the verdict. When the output is no order of the tree's edges there is no
// depth to report, and the verdict stands alone.
TEST(Validator, Verdicts) {
  const std::string rep33 = reportLines(3, 3);
  const std::string rep53 = reportLines(5, 3);
  // The judge's answer 1 2, 3 4, 2 3, 4 5, 5 6 has depth 4: after 1 2 and 3 4 the part {4,5,6}
  // still needs two cuts in a row. The team's 5 is thus above it. In the case with a NUL byte the
  // length 21 is given explicitly, 20 characters and the NUL, because a string built from the
  // literal alone would end before that byte.
  std::vector<ValidatorCase> cases = {
      {"accepted", kPath6, "", {}, kMiddleFirst, rep33 + "accepted\n", 42},
      {"accepted, std named", kPath6, "", {"--accept=std"}, kMiddleFirst, rep33 + "accepted\n", 42},
      {"above std",
       kPath6,
       "",
       {},
       kFromOneEnd,
       rep53 + "wrong answer: depth 5 is above the std solution's 3\n",
       43},
      {"the std depth of the tree as its file lists it",
       kTieTree,
       "",
       {},
       kTieAnswer,
       reportLines(5, 5) + "accepted\n",
       42},
      {"above the least depth",
       kTieTree,
       "",
       {"--accept=optimal"},
       kTieAnswer,
       reportLines(5, 5) + "Minimum recursion depth of any solution: 4\n"
                           "wrong answer: depth 5 is above the least depth 4\n",
       43},
      {"at the least depth",
       kPath6,
       "",
       {"--accept=optimal"},
       kMiddleFirst,
       rep33 + "Minimum recursion depth of any solution: 3\naccepted\n",
       42},
      {"the least depth asked for",
       kPath6,
       "",
       {"--optimal"},
       kMiddleFirst,
       rep33 + "Minimum recursion depth of any solution: 3\naccepted\n",
       42},
      {"at the judge's answer",
       kPath6,
       kFromOneEnd,
       {"--accept=answer"},
       kFromOneEnd,
       rep53 + "Recursion depth of the judge's answer: 5\naccepted\n",
       42},
      {"above the judge's answer",
       kPath6,
       "6\n1 2\n3 4\n2 3\n4 5\n5 6\n",
       {"--accept=answer"},
       kFromOneEnd,
       rep53 + "Recursion depth of the judge's answer: 4\n"
               "wrong answer: depth 5 is above the judge's answer's 4\n",
       43},
      {"judge's answer in the same form",
       kPath6,
       "3\n2\n4\n1\n5\n",
       {"--accept=answer", "--answer=indices"},
       "3 1 4 2 5",
       rep33 + "Recursion depth of the judge's answer: 3\naccepted\n",
       42},
      {"pairs",
       kPath6,
       "",
       {"--answer=pairs"},
       "3 4\n2 1\n5 4\n2 3\n6 5\n",
       rep33 + "accepted\n",
       42},
      {"no edges", "1\n", "", {}, "1\n", reportLines(0, 0) + "accepted\n", 42},
      {"no edges, pairs",
       "1\n",
       "",
       {"--answer=pairs"},
       "\n\n",
       reportLines(0, 0) + "accepted\n",
       42},
      // Faults of the team's output: one line.
      {"another count",
       kPath6,
       "",
       {},
       "5\n1 2\n2 3\n3 4\n4 5\n",
       "wrong answer: the answer has 5 vertices, the tree has 6\n",
       43},
      {"not an edge",
       kPath6,
       "",
       {},
       "6\n1 2\n2 3\n4 6\n3 4\n5 6\n",
       "wrong answer: edge 3 (4 6) is not an edge of the tree\n",
       43},
      {"repeated",
       kPath6,
       "",
       {},
       "6\n1 2\n2 3\n3 4\n4 5\n2 1\n",
       "wrong answer: edge 5 (2 1) repeats edge 1 (1 2)\n",
       43},
      {"index outside",
       kPath6,
       "",
       {"--answer=indices"},
       "1 2 9 3 4",
       "wrong answer: edge number 9 at position 3 is outside 1..5\n",
       43},
      {"index repeated",
       kPath6,
       "",
       {"--answer=indices"},
       "2 1 3 2 5",
       "wrong answer: edge number 2 at position 4 repeats position 1\n",
       43},
      {"index missing",
       kPath6,
       "",
       {"--answer=indices"},
       "1 2 3 4",
       "wrong answer: invalid input: edge number 5 of 5: missing (found end of input)\n",
       43},
      {"vertex outside",
       kPath6,
       "",
       {},
       "6\n1 2\n2 3\n3 7\n",
       "wrong answer: invalid input: edge 3 of 5: second vertex 7 is outside 1..6\n",
       43},
      {"text after the last edge",
       kPath6,
       "",
       {},
       kMiddleFirst + "7\n",
       "wrong answer: invalid input: text after the last edge (found '7')\n",
       43},
      {"a NUL byte after the last edge",
       kPath6,
       "",
       {"--answer=pairs"},
       std::string("3 4 2 1 5 4 2 3 6 5 \0", 21),
       "wrong answer: invalid input: text after the last edge (found byte 0x00)\n",
       43},
      {"empty output",
       kPath6,
       "",
       {},
       "",
       "wrong answer: invalid input: vertex count missing (found end of input)\n",
       43},
      {"garbage",
       kPath6,
       "",
       {},
       "Hello",
       "wrong answer: invalid input: vertex count missing (found 'H')\n",
       43},
      {"a huge count with three edges",
       kPath6,
       "",
       {},
       "2147483647\n1 2\n2 3\n3 4\n",
       "wrong answer: invalid input: edge 4 of 2147483646: first vertex missing (found end of "
       "input)\n",
       43},
  };
  Folder folder;
  for (const ValidatorCase& c : cases) {
    SCOPED_TRACE(c.name);
    Verdict got = validate(folder, c.tree, c.judge, c.team, c.flags);
    EXPECT_EQ(got.message, c.message);
    // The verdict goes into the message file alone, so both streams stay empty even for a wrong
    // answer.
    EXPECT_EQ(got.run.out, "");
    EXPECT_EQ(got.run.err, "");
    // Malformed team output is a wrong answer with status 43 here, while the same text given with
    // --tree and no operands ends with status 2.
    EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.status));
  }
}

// A fault in the judge's files must not be blamed on the team, so these runs end with 2 or 3 and
// never with 42 or 43. The line goes to standard error and into the message file, without the
// "wrong answer: " that starts a team fault.
TEST(Validator, JudgeErrors) {
  Folder folder;
  std::string input = folder.path() + "/test.in";
  std::string judge = folder.path() + "/judge.ans";
  // Here line has no line feed; the checks add it for both places where the text is expected.
  struct Case {
    const char* name;
    std::string tree;
    std::string judgeAnswer;
    std::vector<std::string> flags;
    std::string line;
    int status;
  } cases[] = {
      {"tree malformed",
       "6\n1 2\n",
       "",
       {},
       "invalid tree file " + input + ": edge 2 of 5: first vertex missing (found end of input)",
       2},
      {"not a tree", "3\n1 2\n2 1\n", "", {}, "invalid tree file " + input + ": not a tree", 2},
      {"judge's answer not an order of the edges",
       kPath6,
       "6\n1 2\n2 3\n3 4\n4 5\n1 6\n",
       {"--accept=answer"},
       "invalid judge answer " + judge + ": edge 5 (1 6) is not an edge of the tree",
       2},
      {"judge's answer malformed",
       kPath6,
       "6\n1 2\n",
       {"--accept=answer"},
       "invalid judge answer " + judge + ": edge 2 of 5: first vertex missing (found end of input)",
       2},
      {"judge's answer with text after it",
       kPath6,
       kMiddleFirst + "x",
       {"--accept=answer"},
       "invalid judge answer " + judge + ": text after the last edge (found 'x')",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The team's output is right; the judge's side is not.
    Verdict got = validate(folder, c.tree, c.judgeAnswer, kMiddleFirst, c.flags);
    EXPECT_EQ(got.run.err, c.line + "\n");
    EXPECT_EQ(got.message, c.line + "\n");
    EXPECT_EQ(got.run.out, "");
    EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.status));
  }
  // Files that are not there.
  std::string feedback = folder.mkdir("fb");
  std::string tree = folder.write("tree.in", kPath6);
  // The judge's file "x" is not there either, but the reference is std, so the tree that cannot be
  // read is what gets reported.
  RunResult got = runChecker(kMiddleFirst, {}, {folder.path() + "/none", "x", feedback});
  EXPECT_EQ(got.err, "error: cannot read " + folder.path() + "/none (No such file or directory)\n");
  // The message file is written even when the tree could not be read, with the same text as
  // standard error.
  EXPECT_EQ(folder.read("fb/judgemessage.txt"), got.err);
  EXPECT_EQ(describeEnd(got), "exit 3");
  got = runChecker(kMiddleFirst, {}, {tree, folder.path() + "/none", feedback, "--accept=answer"});
  EXPECT_EQ(got.err, "error: cannot read " + folder.path() + "/none (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  // Without --accept=answer the judge's answer is not read at all.
  got = runChecker(kMiddleFirst, {}, {tree, folder.path() + "/none", feedback});
  EXPECT_EQ(describeEnd(got), "exit 42");
  // Without the feedback directory there is no message file to write, so standard error is the
  // only place checked. The answer itself is right, yet the run must end with 3, since a verdict
  // without its message does not count.
  got = runChecker(kMiddleFirst, {}, {tree, "x", folder.path() + "/nowhere"});
  EXPECT_EQ(got.err, "error: cannot write " + folder.path() +
                         "/nowhere/judgemessage.txt (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  // "-" names a file: standard input is the team's.
  got = runChecker(kMiddleFirst, {}, {"-", "x", feedback});
  EXPECT_EQ(got.err, "error: cannot read - (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
}

// These mistakes are found from the arguments alone. The operands name files that the test does
// not create, and the expected line is the usage error and not one about reading them, so the
// arguments must be checked before any file is opened.
TEST(Validator, UsageErrors) {
  // A case may break more than one rule, and its message then fixes which is named: --accept=std
  // with --tree and three operands is refused for --tree.
  struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"a", "b"}, "more than one input file ('a' and 'b')"},
      {{"a", "b", "c", "d"}, "4 operands: give FILE, or INPUT JUDGE_ANSWER FEEDBACK_DIR"},
      // (Without a judging option, --tree with three files measures three answers.)
      {{"a", "b", "c", "--tree=t", "--accept=std"},
       "--tree cannot be combined with the three operands of validator mode"},
      {{"a", "b", "c", "--explain"},
       "--explain cannot be combined with the three operands of validator mode"},
      {{"a", "b", "c", "--order=std"},
       "--order cannot be combined with the three operands of validator mode"},
      {{"--dot=your", "a", "b", "c"},
       "--dot cannot be combined with the three operands of validator mode"},
      {{"--accept=std"}, "--accept needs the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR"},
      {{"--accept=optimal", "--tree=t"},
       "--accept needs the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR"},
      {{"--answer=pairs"},
       "--answer needs --tree, --order or the three operands of validator mode"},
      {{"--order=std", "--tree=t"}, "--order cannot be combined with --tree"},
      {{"--answer=lines", "--tree=t"}, "--answer takes input, pairs or indices, not 'lines'"},
      {{"a", "b", "c", "--accept=best"}, "--accept takes std, optimal or answer, not 'best'"},
      {{"--accept"}, "--accept needs a value: std, optimal or answer"},
      {{"--tree"}, "--tree needs a value: a file"},
      {{"--tree=-"}, "the tree and the answer cannot both come from standard input"},
  };
  for (const auto& c : cases) {
    RunResult got = runChecker(kPath6, {}, c.args);
    EXPECT_EQ(got.err, "usage error: " + c.message + " (see checker --help)\n") << c.args[0];
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(describeEnd(got), "exit 2") << c.args[0];
  }
}

// Random answers of every shape against the model: accepted exactly when
// the answer's depth is within the bound; one fault gives its line; the
// three forms agree.
TEST(Validator, RandomAnswersAgainstTheModel) {
  std::mt19937 rng(15);
  Folder folder;
  for (Shape shape : kAllShapes) {
    for (int round = 0; round < 6; ++round) {
      // The first three rounds draw 2 to 12 vertices, which is the range where the least depth is
      // checked as well; the other three draw 2 to 41.
      int n = 2 + static_cast<int>(rng() % (round < 3 ? 11 : 40));
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      Tree answer = randomAnswer(tree, rng);
      std::string context = std::string(shapeName(shape)) + "\ntree:\n" + formatTree(tree) +
                            "answer:\n" + formatTree(answer);
      SCOPED_TRACE(context);
      int your = modelYour(answer);
      // The reference comes from the tree as its file lists it and the depth above from the
      // answer, so the two models must not be given the same edge list. The variable hides
      // nothing: a name before :: is looked up among namespaces and types only, so std::string
      // still works.
      int std = modelStd(tree);
      std::string report = reportLines(your, std);
      Verdict got = validate(folder, formatTree(tree), "", formatTree(answer));
      // Equal depths are accepted, which makes the bound inclusive.
      bool accepted = your <= std;
      EXPECT_EQ(got.message, report + (accepted ? "accepted\n"
                                                : "wrong answer: depth " + std::to_string(your) +
                                                      " is above the std solution's " +
                                                      std::to_string(std) + "\n"));
      EXPECT_EQ(describeEnd(got.run), accepted ? "exit 42" : "exit 43");
      // The same answer in the other forms.
      for (auto [form, text] : {std::pair<const char*, std::string>{"pairs", pairsText(answer)},
                                {"indices", indicesText(tree, answer)}}) {
        Verdict same =
            validate(folder, formatTree(tree), "", text, {std::string("--answer=") + form});
        // Comparing whole messages holds both the depths and the verdict fixed across the forms.
        EXPECT_EQ(same.message, got.message) << form;
      }
      // The least depth, where the model's search is quick.
      if (n <= 12) {
        int least = modelLeast(tree);
        Verdict opt =
            validate(folder, formatTree(tree), "", formatTree(answer), {"--accept=optimal"});
        // No order goes below the least depth, so the answer is accepted here only when it reaches
        // it exactly.
        EXPECT_EQ(describeEnd(opt.run), your <= least ? "exit 42" : "exit 43");
        EXPECT_NE(opt.message.find(
                      "Minimum recursion depth of any solution: " + std::to_string(least) + "\n"),
                  std::string::npos);
      }
      // Another order as the judge's answer.
      Tree judge = randomAnswer(tree, rng);
      // The bound is now another order of the same edges, whose depth can be above or below the
      // std depth. A result that used std by mistake would therefore show up in some of the
      // rounds.
      Verdict against = validate(folder, formatTree(tree), formatTree(judge), formatTree(answer),
                                 {"--accept=answer"});
      EXPECT_EQ(describeEnd(against.run), your <= modelYour(judge) ? "exit 42" : "exit 43");
      // One fault each.
      int m = n - 1;
      int j = static_cast<int>(rng() % m);
      Tree repeated = answer;
      // A repeat needs an earlier edge, so a tree with a single edge is left out.
      if (m >= 2) {
        // j is drawn from 1 to m - 1 and i from 0 to j - 1, so the edge copied always stands
        // before its copy. With j = 3 and i = 1 the message must say that edge 4 repeats edge 2.
        j = 1 + static_cast<int>(rng() % (m - 1));
        int i = static_cast<int>(rng() % j);
        // The copy is turned round, so the repeat is found only if the ends are compared both
        // ways. The edge that stood at j is now absent from the answer, but the line names the
        // repeat.
        repeated.edges[j] = {answer.edges[i].second, answer.edges[i].first};
        EXPECT_EQ(validate(folder, formatTree(tree), "", formatTree(repeated)).message,
                  "wrong answer: edge " + std::to_string(j + 1) + " (" +
                      std::to_string(answer.edges[i].second) + " " +
                      std::to_string(answer.edges[i].first) + ") repeats edge " +
                      std::to_string(i + 1) + " (" + std::to_string(answer.edges[i].first) + " " +
                      std::to_string(answer.edges[i].second) + ")\n");
      }
      // Both directions are stored so that one lookup tells whether a drawn pair is an edge,
      // whichever way round it is.
      std::set<std::pair<int, int>> edges;
      for (auto [a, b] : tree.edges) {
        edges.insert({a, b});
        edges.insert({b, a});
      }
      if (n >= 3) {
        int a = 0;
        int b = 0;
        // A pair with equal ends is not in the set, so self-loops can be drawn as well and must
        // give the same line. They also make sure that the loop ends, as there is always a pair to
        // find.
        do {
          a = 1 + static_cast<int>(rng() % n);
          b = 1 + static_cast<int>(rng() % n);
        } while (edges.count({a, b}) != 0);
        Tree swapped = answer;
        // At least three vertices mean at least two edges, so j was drawn in the block above. All
        // the other edges are right, which makes this the first fault.
        swapped.edges[j] = {a, b};
        EXPECT_EQ(validate(folder, formatTree(tree), "", formatTree(swapped)).message,
                  "wrong answer: edge " + std::to_string(j + 1) + " (" + std::to_string(a) + " " +
                      std::to_string(b) + ") is not an edge of the tree\n");
      }
      // One more vertex hung on vertex 1 keeps the answer a well-formed tree, so reading succeeds.
      // The difference in count must be reported, and not the new edge, which is no edge of the
      // test's tree either.
      Tree grown = answer;
      grown.n = n + 1;
      grown.edges.push_back({n + 1, 1});
      EXPECT_EQ(validate(folder, formatTree(tree), "", formatTree(grown)).message,
                "wrong answer: the answer has " + std::to_string(n + 1) +
                    " vertices, the tree has " + std::to_string(n) + "\n");
    }
  }
}

// Seeded mutations of right answers: 42 only when the test's own reading
// finds an order of the tree's edges within the std depth, 43 for every
// other team fault, and never anything else.
TEST(Validator, MutatedTeamOutputs) {
  std::mt19937 rng(1543);
  Folder folder;
  for (int round = 0; round < 300; ++round) {
    // Trees of 2 to 7 vertices keep the texts short, so a change falls more often on a count, a
    // vertex or a separator that matters.
    int n = 2 + static_cast<int>(rng() % 6);
    Tree tree = scramble(makeShape(kAllShapes[rng() % kAllShapes.size()], n, rng), rng);
    Tree answer = randomAnswer(tree, rng);
    std::string text =
        mutateOutput(formatTree(answer, kAllLayouts[rng() % kAllLayouts.size()]), rng);
    std::vector<std::pair<int, int>> edges;
    // The answer is wrong until the test's own reader and the model both say otherwise, which also
    // covers every text that cannot be read.
    std::string expected = "exit 43";
    if (modelReadAnswer(text, n, edges)) {
      // Each edge is stored with its smaller end first, so 2 1 and 1 2 are equal. Multisets keep
      // repeats: 1 2 and 2 1 together do not match a tree with the edges 1 2 and 2 3.
      std::multiset<std::pair<int, int>> want;
      std::multiset<std::pair<int, int>> have;
      for (auto [a, b] : tree.edges)
        want.insert({std::min(a, b), std::max(a, b)});
      for (auto [a, b] : edges)
        have.insert({std::min(a, b), std::max(a, b)});
      // The comparison of edges must come first. It keeps modelYour from being called on edges
      // that do not form the tree.
      if (want == have && modelYour(Tree{n, edges}) <= modelStd(tree)) expected = "exit 42";
    }
    Verdict got = validate(folder, formatTree(tree), "", text);
    EXPECT_EQ(describeEnd(got.run), expected) << "tree:\n"
                                              << formatTree(tree) << "team output:\n"
                                              << text << "\nmessage: " << got.message;
    EXPECT_EQ(got.run.err, "");
    // The wording is not checked for mutated texts, only that the team is told something and that
    // nothing was reported as an error of the judge.
    EXPECT_FALSE(got.message.empty());
  }
}

TEST(Validator, LargeTreesUnderASmallStack) {
  RunOptions small;
  // 2 MiB shared by 999999 levels is about 2 bytes for each level, so a recursion that goes one
  // call deeper per cut could not finish.
  small.stackBytes = 2L * 1024 * 1024;
  std::mt19937 rng(7);
  Folder folder;
  // For the path in listed order each cut takes off a single vertex, so the depth is the number of
  // edges. Halving brings it to 20, since 1000000 lies between 2^19 = 524288 and 2^20 = 1048576.
  // In a star every cut frees one leaf whatever the order, so both depths are 999999 and the
  // answer is accepted.
  struct {
    Shape shape;
    int your;
    int std;
  } cases[] = {{Shape::kPath, 999999, 20}, {Shape::kStar, 999999, 999999}};
  for (const auto& c : cases) {
    // The tree is not scrambled, because the expected depth of the path depends on its edges being
    // listed from one end to the other.
    Tree tree = makeShape(c.shape, 1000000, rng);
    Verdict got = validate(folder, formatTree(tree), "", formatTree(tree), {}, small);
    // The numbers in the rejection are written out for the path, the only case whose depth is
    // above its reference.
    EXPECT_EQ(got.message, reportLines(c.your, c.std) +
                               (c.your <= c.std ? "accepted\n"
                                                : "wrong answer: depth 999999 is above the std "
                                                  "solution's 20\n"));
    EXPECT_EQ(describeEnd(got.run), c.your <= c.std ? "exit 42" : "exit 43");
  }
}

// The export script writes an output validator that a judging system copies,
// builds with its `build` and calls through its `run` from elsewhere.
TEST(Export, OutputValidatorBuiltAndRunAsAJudgeDoes) {
  Folder folder;
  std::string package = folder.mkdir("problem");
  std::string script = std::string(CHECKER_SOURCE_DIR) + "/scripts/export-validators.sh";
  // Fatal, as are the copy and the build after it, because each step works on what the one before
  // has made.
  ASSERT_EQ(
      std::system(("bash '" + script + "' --only=output '" + package + "' >/dev/null").c_str()), 0);
  // This directory must not exist yet: cp -r then makes it the copy itself, whereas into an
  // existing one it would put a tree_checker directory and ./build would not be found.
  std::string copy = folder.path() + "/copy";
  ASSERT_EQ(std::system(
                ("cp -r '" + package + "/output_validators/tree_checker' '" + copy + "'").c_str()),
            0);
  ASSERT_TRUE(buildShared(copy, "./build >/dev/null 2>&1", {"build", "src"}, {"checker"}));
  std::string input = folder.write("test.in", kPath6);
  // An empty judge's answer is enough, since it is read only with --accept=answer.
  folder.write("judge.ans", "");
  folder.mkdir("feedback");
  folder.write("team.out", kFromOneEnd);
  folder.mkdir("elsewhere");
  // From another directory, the feedback directory with a trailing slash,
  // flags after the operands.
  std::string call = "cd '" + folder.path() + "/elsewhere' && '" + copy +
                     "/run' ../test.in ../judge.ans ../feedback/ --accept=std --optimal"
                     " < ../team.out";
  int status = std::system(call.c_str());
  // system gives a wait status and not the exit code, so 43 can be taken out of it only after a
  // normal exit is confirmed.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 43);
  // --optimal adds the line with the least depth but does not move the bound, which stays the std
  // depth as --accept=std asks.
  EXPECT_EQ(folder.read("feedback/judgemessage.txt"),
            reportLines(5, 3) +
                "Minimum recursion depth of any solution: 3\n"
                "wrong answer: depth 5 is above the std solution's 3\n");
  // The command reads ../team.out anew, so replacing the file is enough to judge a second answer
  // with the same call and the same feedback directory.
  folder.write("team.out", kMiddleFirst);
  status = std::system(call.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 42);
}

}  // namespace
