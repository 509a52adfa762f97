// The input validator (--validate-input): a table of valid tests and of one
// broken rule each with its exact line, random trees of every shape and
// seeded mutations of them against the test's own strict reading, the usage
// errors, and the exported input validator called as a judging tool does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// Puts the flag first and hands the rest on. The list is taken by value, so the insertion leaves
// the caller's vector as it was.
RunResult validate(const std::string& test, std::vector<std::string> flags = {}) {
  flags.insert(flags.begin(), "--validate-input");
  return runChecker(test, {}, flags);
}

// One row of the table: the test text, extra flags and the complaint expected, without the
// "invalid test: " prefix that the loop adds.
struct Case {
  const char* name;
  // A std::string and not a C string, because one row holds a NUL byte. That row passes its
  // length, 10, or the text would stop before the NUL.
  std::string test;
  std::vector<std::string> flags;
  std::string line;  // "" for a valid test
};

TEST(ValidateInput, Table) {
  const Case cases[] = {
      {"one vertex", "1\n", {}, ""},
      {"two vertices", "2\n2 1\n", {}, ""},
      {"three vertices", "3\n1 2\n3 2\n", {}, ""},
      {"at --max-n", "3\n1 2\n3 2\n", {"--max-n=3"}, ""},
      {"at --min-n", "3\n1 2\n3 2\n", {"--min-n=3"}, ""},
      {"a carriage return",
       "3\n1 2\r\n3 2\n",
       {},
       "line 2: a carriage return before the line feed"},
      {"a carriage return alone", "3\n1 2\r3 2\n", {}, "line 2: a carriage return"},
      {"above --max-n",
       "100001\n",
       {"--max-n=100000"},
       "line 1: 100001 vertices is above --max-n=100000"},
      {"below --min-n", "2\n1 2\n", {"--min-n=3"}, "line 1: 2 vertices is below --min-n=3"},
      {"no vertex", "0\n", {}, "line 1: 0 vertices is below --min-n=1"},
      {"a count too long to show",
       "123456789012345678901234\n",
       {},
       "line 1: 12345678901234567890... vertices is above --max-n=2147483647"},
      {"a cycle", "4\n1 2\n2 3\n3 1\n", {}, "line 4: edge 3 1 closes a cycle"},
      {"a repeated edge", "3\n1 2\n2 1\n", {}, "line 3: edge 2 1 closes a cycle"},
      {"a loop", "3\n1 2\n3 3\n", {}, "line 3: edge 3 3 is a loop"},
      {"a vertex outside", "3\n1 2\n4 2\n", {}, "line 3: vertex 4 is outside 1..3"},
      {"vertex 0", "3\n1 2\n0 2\n", {}, "line 3: vertex 0 is outside 1..3"},
      {"text after the last edge", "3\n1 2\n3 2\n4 5\n", {}, "line 4: text after the last edge"},
      {"a blank line at the end", "3\n1 2\n3 2\n\n", {}, "line 4: text after the last edge"},
      {"a blank line", "3\n1 2\n\n3 2\n", {}, "line 3: a blank line"},
      {"an edge missing", "3\n1 2\n", {}, "line 3: the input ends before edge 2 of 2"},
      {"empty", "", {}, "line 1: the input ends where the vertex count belongs"},
      {"no line feed at the end",
       "3\n1 2\n3 2",
       {},
       "line 3: the input ends where the line feed after the edge belongs"},
      {"a space before a number",
       "3\n 1 2\n3 2\n",
       {},
       "line 2: a space where an edge's first vertex belongs"},
      {"two spaces", "3\n1  2\n3 2\n", {}, "line 2: a space where an edge's second vertex belongs"},
      {"a space at the end",
       "3\n1 2 \n3 2\n",
       {},
       "line 2: a space where the line feed after the edge belongs"},
      {"a tab", "3\n1\t2\n3 2\n", {}, "line 2: a tab where one space between the vertices belongs"},
      {"one number",
       "3\n1\n3 2\n",
       {},
       "line 2: a line feed where one space between the vertices belongs"},
      {"a count with more",
       "3 1\n1 2\n3 2\n",
       {},
       "line 1: a space where the line feed after the vertex count belongs"},
      {"a leading zero", "3\n1 02\n3 2\n", {}, "line 2: a number with a leading zero"},
      {"a leading zero in the count", "03\n1 2\n3 2\n", {}, "line 1: a number with a leading zero"},
      {"a sign", "3\n1 +2\n3 2\n", {}, "line 2: a sign where an edge's second vertex belongs"},
      {"a letter", "3\n1 2\nx 2\n", {}, "line 3: 'x' where an edge's first vertex belongs"},
      {"a NUL byte",
       std::string("3\n1 2\n3 2\0", 10),
       {},
       "line 3: byte 0x00 where the line feed after the edge belongs"},
      {"a huge count, few edges",
       "2000000000\n1 2\n",
       {},
       "line 3: the input ends before edge 2 of 1999999999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult got = validate(c.test, c.flags);
    EXPECT_EQ(got.out, "");
    // The whole of stderr is compared, so a wrong line number, a changed word or a second
    // complaint fails the row.
    EXPECT_EQ(got.err, c.line.empty() ? "" : "invalid test: " + c.line + "\n");
    // 42 and 43 are the accept and reject codes of the Kattis-style problem package format, which
    // a judging tool reads instead of the text.
    EXPECT_EQ(describeEnd(got), c.line.empty() ? "exit 42" : "exit 43");
  }
}

TEST(ValidateInput, FilesAndUsage) {
  // An unreadable file ends with 3, not 43, so a caller can tell a failure to read from an invalid
  // test.
  RunResult got = runChecker("", {}, {"--validate-input", "/nonexistent/test.in"});
  EXPECT_EQ(got.err, "error: cannot read /nonexistent/test.in (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  struct {
    std::vector<std::string> args;
    std::string message;
  } usage[] = {
      {{"--validate-input", "--optimal"}, "--validate-input cannot be combined with --optimal"},
      {{"--validate-input", "--explain"}, "--validate-input cannot be combined with --explain"},
      {{"--validate-input", "--tree=t"}, "--validate-input cannot be combined with --tree"},
      {{"--dot=std", "--validate-input"}, "--validate-input cannot be combined with --dot"},
      {{"--validate-input", "a", "b", "c"},
       "--validate-input cannot be combined with the three operands of validator mode"},
      {{"--max-n=5"}, "--max-n needs --validate-input"},
      {{"--min-n=5", "--tree=t"}, "--min-n needs --validate-input"},
      {{"--validate-input", "--max-n=-1"},
       "--max-n takes a whole number from 0 to 2147483647, not '-1'"},
      {{"--validate-input", "--min-n=2147483648"},
       "--min-n takes a whole number from 0 to 2147483647, not '2147483648'"},
      {{"--validate-input", "--max-n"},
       "--max-n needs a value: a whole number from 0 to 2147483647"},
  };
  for (const auto& c : usage) {
    // The test text is a valid one-vertex tree, so exit 2 can only come from the arguments.
    got = runChecker("1\n", {}, c.args);
    EXPECT_EQ(got.err, "usage error: " + c.message + " (see checker --help)\n");
    EXPECT_EQ(describeEnd(got), "exit 2");
  }
}

// The test's own reading of the exact format: true when the text is a valid
// test.
bool plainNumber(const std::string& s, long long& value) {
  // At most 12 digits pass, so std::stoll below can neither overflow nor throw. Signs, spaces and
  // control bytes fail here too.
  if (s.empty() || s.size() > 12 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // A lone "0" is still a plain number. The callers refuse it by range: the count against minN, a
  // vertex against 1..n.
  if (s.size() > 1 && s[0] == '0') return false;
  value = std::stoll(s);
  return true;
}

// Decides without the checker's help, so the random test has a second opinion to compare with. It
// splits the text into lines, checks their number against the count, then joins the edges' ends in
// a union-find. Exactly n - 1 edges without a cycle always form a tree, so connectedness needs no
// check of its own.
bool validExactly(const std::string& text, long long minN, long long maxN) {
  // Past this check at least one line feed exists, so lines[0] below is there to read, if only as
  // an empty string.
  if (text.empty() || text.back() != '\n') return false;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i + 1 < text.size() + 1; ++i) {
    if (i == text.size()) break;
    if (text[i] == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += text[i];
    }
  }
  long long n = 0;
  if (!plainNumber(lines[0], n) || n < minN || n > maxN) return false;
  // One line for the count and n - 1 for the edges make n: "3" needs 3 lines in all. The max only
  // matters for n = 0, which still has its count line. Checking this before root is allocated
  // keeps a huge count with few edges from asking for huge memory.
  if (static_cast<long long>(lines.size()) != std::max(n, 1LL)) return false;
  std::vector<int> root(static_cast<size_t>(n) + 1);
  std::iota(root.begin(), root.end(), 0);
  // Follows parents up to the vertex that is its own parent, which stands for the whole component.
  auto find = [&](int v) {
    while (root[v] != v)
      v = root[v];
    return v;
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    // Splits at the first space only. In "1  2" the second part is then " 2", and in "1 2 " it is
    // "2 ", and plainNumber refuses both.
    size_t space = lines[i].find(' ');
    long long a = 0;
    long long b = 0;
    if (space == std::string::npos || !plainNumber(lines[i].substr(0, space), a) ||
        !plainNumber(lines[i].substr(space + 1), b))
      return false;
    if (a < 1 || a > n || b < 1 || b > n || a == b) return false;
    int ra = find(static_cast<int>(a));
    int rb = find(static_cast<int>(b));
    // Both ends are already joined, so this edge closes a cycle. A repeated edge, in either
    // direction, ends here as well.
    if (ra == rb) return false;
    root[ra] = rb;
  }
  return true;
}

TEST(ValidateInput, RandomTestsAndMutationsAgainstTheOwnReading) {
  // The fixed seed gives the same draws on each run, so a failure can be repeated.
  std::mt19937 rng(16);
  // The NUL is built by length, since the literal "\0" would convert to an empty string.
  const std::vector<std::string> bytes = {
      "0", "1", "9", " ", "\r", "\n", "\t", "x", "+", "-", std::string(1, '\0')};
  int invalid = 0;
  for (Shape shape : kAllShapes) {
    for (int round = 0; round < 16; ++round) {
      // From 2 to 31 vertices, so there is at least one edge to mutate and n - 1 is still a
      // possible limit.
      int n = 2 + static_cast<int>(rng() % 30);
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      std::string exact = formatTree(tree, Layout::kLines);
      // Tests the test's own reading first: if it refused an unbroken tree, its verdicts on the
      // mutations would mean nothing.
      ASSERT_TRUE(validExactly(exact, 1, 2147483647)) << exact;
      RunResult got = validate(exact);
      EXPECT_EQ(describeEnd(got), "exit 42") << shapeName(shape) << "\n" << exact << got.err;
      // One mutation each.
      std::string text = exact;
      size_t at = rng() % text.size();
      // Finds the line that holds at, searching from the byte before it so that a line feed counts
      // as the end of its own line. In "3\n1 2\n3 2\n" with at = 4, the line feed found is at 1,
      // so lineStart is 2 and lineEnd is 5.
      size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
      lineStart = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
      size_t lineEnd = text.find('\n', at);
      switch (round % 7) {
        case 0:  // a byte changed
          text[at] = bytes[rng() % bytes.size()][0];
          break;
        case 1:  // a line doubled
          text.insert(lineStart, text.substr(lineStart, lineEnd + 1 - lineStart));
          break;
        case 2:  // a space added
          text.insert(at, " ");
          break;
        case 3:  // a line end changed
          text.replace(lineEnd, 1, rng() % 2 == 0 ? "\r\n" : (rng() % 2 == 0 ? "" : "\n\n"));
          break;
        case 4:  // a number given a leading zero
          // Either position is the start of a line, and each line starts with a digit, so the zero
          // leads a number. No digit follows only when at is the final line feed, and then the
          // count gets the zero.
          text.insert(text.find_first_of("0123456789", at) == std::string::npos ? 0 : lineStart,
                      "0");
          break;
        case 5:  // a number given a sign
          text.insert(lineStart, rng() % 2 == 0 ? "+" : "-");
          break;
        default: {  // an edge made a cycle: the last edge joins two joined vertices
          // The drawn edge may be the last one itself. It is then only turned round, and the tree
          // stays valid.
          auto [a, b] = tree.edges[rng() % (tree.edges.size())];
          Tree cyclic = tree;
          cyclic.edges.back() = {b, a};
          text = formatTree(cyclic, Layout::kLines);
          break;
        }
      }
      // In every fifth round the limit is one below n, so even a harmless mutation must be refused
      // for its count.
      long long maxN = round % 5 == 0 ? n - 1 : 2147483647;
      std::vector<std::string> flags;
      if (maxN != 2147483647) flags.push_back("--max-n=" + std::to_string(maxN));
      // The verdict comes from the mutated text, not from the kind of mutation, since some change
      // nothing that matters, such as a byte replaced by itself.
      bool valid = validExactly(text, 1, maxN);
      invalid += valid ? 0 : 1;
      got = validate(text, flags);
      EXPECT_EQ(describeEnd(got), valid ? "exit 42" : "exit 43")
          << shapeName(shape) << " mutation " << round % 7 << "\n"
          << text << got.err;
      EXPECT_EQ(got.out, "");
      if (valid) {
        EXPECT_EQ(got.err, "");
      } else {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(got.err.rfind("invalid test: line ", 0), 0u) << got.err;
      }
    }
  }
  EXPECT_GT(invalid, 100);  // the mutations break the rules mostly
}

TEST(ValidateInput, ExportedValidatorRunAsAJudgeDoes) {
  Folder folder;
  const std::string& dir = folder.path();
  std::string script = std::string(CHECKER_SOURCE_DIR) + "/scripts/export-validators.sh";
  ASSERT_EQ(std::system(("bash '" + script + "' --only=input '" + dir + "' >/dev/null").c_str()),
            0);
  struct stat info {};
  EXPECT_NE(stat((dir + "/output_validators").c_str(), &info), 0);  // --only=input
  std::string copy = dir + "/copy";
  // Builds and runs from a copy, so the exported folder has to work away from the place it was
  // written to.
  ASSERT_EQ(
      std::system(("cp -r '" + dir + "/input_validators/tree_checker' '" + copy + "'").c_str()), 0);
  ASSERT_TRUE(buildShared(copy, "./build >/dev/null 2>&1", {"build", "src"}, {"checker"}));
  folder.write("big.in", "4\n1 2\n2 3\n3 4\n");
  folder.mkdir("elsewhere");
  // From another directory, with a test group's flags.
  auto run = [&](const std::string& flags) {
    // The flags stay unquoted so that the shell splits "--min-n=5 --max-n=10" into two arguments,
    // and an empty string adds none.
    int status = std::system(
        ("cd '" + dir + "/elsewhere' && '" + copy + "/run' " + flags + " < ../big.in 2>/dev/null")
            .c_str());
    // A run ended by a signal gives -1, which matches neither verdict.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run(""), 42);
  // The test has 4 vertices: a limit of 4 still admits it, while a maximum of 3 or a minimum of 5
  // does not.
  EXPECT_EQ(run("--max-n=4"), 42);
  EXPECT_EQ(run("--max-n=3"), 43);
  EXPECT_EQ(run("--min-n=5 --max-n=10"), 43);
}

}  // namespace
