// End to end through the real binary: exact standard output, standard error
// and exit status for each input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// Feeds the real checker one input at a time and compares its two output streams and its exit
// status with expected values. Most tests are tables of cases: report, cycle and invalid each
// build the expectation for one outcome, with status 0, 1 or 2, and runTable runs the list and
// names a failing case. The later tests call runChecker directly with RunOptions, to limit memory,
// hold the input open or replace a stream, and there status 3 marks a failure of the surroundings
// and not of the input.
struct Case {
  const char* name;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

const std::string kNotATree = "not a tree\n";

// The two numbers are the depths of your and the std solution, in that order. Success leaves
// standard error empty.
Case report(const char* name, std::string input, int your, int std) {
  return {name, std::move(input), reportText(your, std), "", 0};
}

// A cycle prints nothing on standard output, so a caller never sees half a report.
Case cycle(const char* name, std::string input) {
  return {name, std::move(input), "", kNotATree, 1};
}

// Adds the fixed prefix and the line break, so the tables hold just the part of the message that
// varies.
Case invalid(const char* name, std::string input, const std::string& message) {
  return {name, std::move(input), "", "invalid input: " + message + "\n", 2};
}

// The checks are EXPECTs, so one failing case does not hide those after it.
void runTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult got = runChecker(c.input);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status));
  }
}

// Your depth follows the listed order, the std depth does not. Path 1-2-3-4 listed from one end
// costs 3 cuts in a row, but listed with 2-3 first it costs 2, and std gives 2 both times. In a
// star a cut frees just one leaf, so three edges cost 3 in any order. In the binary tree, cutting
// 1-2 leaves 1-3-6-7 with three more cuts, 4 in all; cutting leaf edge 4-2 before it adds one.
TEST(EndToEnd, Reports) {
  runTable({
      report("single vertex", "1\n", 0, 0),
      report("one edge", "2\n1 2\n", 1, 1),
      report("path from one end", "4\n1 2\n2 3\n3 4\n", 3, 2),
      report("path cut in the middle first", "4\n2 3\n1 2\n3 4\n", 2, 2),
      report("path with edges reversed", "4\n2 1\n3 2\n4 3\n", 3, 2),
      report("star", "4\n1 2\n1 3\n1 4\n", 3, 3),
      report("path of five", "5\n1 2\n2 3\n3 4\n4 5\n", 4, 3),
      report("binary tree", "7\n1 2\n1 3\n2 4\n2 5\n3 6\n3 7\n", 4, 4),
      report("binary tree, leaf edge first", "7\n4 2\n1 2\n1 3\n2 5\n3 6\n3 7\n", 5, 4),
      // Equal larger halves: the edge judged first in post-order is cut.
      report("tie rule", "7\n3 1\n7 2\n2 3\n4 6\n6 5\n6 7\n", 5, 3),
      // A half is searched from its endpoint of the cut edge.
      report("start vertex of a half", "10\n2 4\n6 1\n2 3\n8 9\n2 10\n9 5\n4 7\n7 1\n4 9\n", 6, 5),
      report("no final line break", "3\n1 2\n2 3", 2, 2),
  });
}

// Each list has n - 1 edges, and with that number a graph is a tree exactly when it has no cycle.
// A cycle therefore always goes with a disconnected vertex or part, as with vertex 4 beside the
// triangle, and one message covers both.
TEST(EndToEnd, Cycles) {
  runTable({
      cycle("repeated edge", "3\n1 2\n2 1\n"),
      cycle("self-loop found after a merge", "3\n1 1\n1 2\n"),
      cycle("self-loop as the only edge", "2\n2 2\n"),
      cycle("later edges close it, edge 1 never examined", "4\n1 2\n3 4\n4 3\n"),
      cycle("triangle", "4\n1 2\n2 3\n3 1\n"),
      cycle("cycle closed by the first edge", "5\n1 2\n4 5\n2 3\n3 1\n"),
      cycle("cycle among the last edges", "6\n1 2\n3 4\n4 5\n5 6\n6 3\n"),
      // Edge 1 would be out of range, but the count limits the edges read.
      cycle("trailing text after a cyclic list", "3\n1 2\n1 2\n9 9 x\n"),
  });
}

TEST(EndToEnd, Layouts) {
  const std::string path = reportText(2, 2);
  // Each row spells the same path with 2-3 listed first, hence depth 2 twice. A number ends at the
  // first byte that is not a digit, so a sign can start the next one without a space and "4x"
  // still gives 4. Reading stops after the seventh number, the count and 3 edges of two ends, so
  // whatever trails is not judged.
  runTable({
      report("one line", "4 2 3 1 2 3 4", 2, 2),
      report("one number per line", "4\n2\n3\n1\n2\n3\n4\n", 2, 2),
      report("carriage returns", "4\r\n2 3\r\n1 2\r\n3 4\r\n", 2, 2),
      report("glued plus signs", "4+2+3+1+2+3+4", 2, 2),
      report("every whitespace byte", "\t\v\f\r\n 4\t2\v3\f1\r2\n3 4", 2, 2),
      report("signs and leading zeros", "+04 +2 003 1 +0002 3 4", 2, 2),
      report("no space between the numbers of an edge", "4\n2+3\n1+2\n3+4\n", 2, 2),
      report("trailing numbers", "4\n2 3\n1 2\n3 4\n5 6 7 8\n", 2, 2),
      report("trailing text", "4\n2 3\n1 2\n3 4 garbage -- + \x01", 2, 2),
      report("trailing text glued to the last number", "4\n2 3\n1 2\n3 4x", 2, 2),
      report("trailing huge number", "4 2 3 1 2 3 4 99999999999999999999999", 2, 2),
  });
}

// A missing number counts as 0, and a count of 1 or less means a tree without edges and both
// depths 0. The lowest count matters because -2147483648 minus 1 does not fit a 32-bit int, so an
// edge total worked out that way would overflow.
TEST(EndToEnd, CountsThatReadNoEdge) {
  runTable({
      report("empty input", "", 0, 0),
      report("whitespace only", " \t\r\n\v\f", 0, 0),
      report("text first", "abc 1 2", 0, 0),
      report("lone minus", "-", 0, 0),
      report("sign then letter", "+x 1 2", 0, 0),
      report("zero", "0", 0, 0),
      report("minus zero", "-0 1 1", 0, 0),
      report("one with trailing text", "1 1 1 x", 0, 0),
      report("negative with edges after it", "-5\n1 1\n", 0, 0),
      report("most negative but one", "-2147483647", 0, 0),
      report("most negative int", "-2147483648 1 1", 0, 0),
  });
}

// The edge total in a message is the count minus 1. A long number loses its leading zeros and is
// cut after 20 digits, followed by dots. A vertex is judged by its full value: 4294967298 is 2 to
// the 32nd plus 2, and would pass as vertex 2 if it were narrowed first. The NUL case passes its
// length of 11, since a string built from a plain literal would end at the NUL.
TEST(EndToEnd, InvalidInput) {
  runTable({
      invalid("largest int count", "2147483647",
              "edge 1 of 2147483646: first vertex missing (found end of input)"),
      invalid("count just above int", "2147483648",
              "vertex count 2147483648 does not fit a 32-bit signed int"),
      invalid("huge count", "99999999999",
              "vertex count 99999999999 does not fit a 32-bit signed int"),
      invalid("huge negative count", "-99999999999",
              "vertex count -99999999999 does not fit a 32-bit signed int"),
      invalid("count just below int", "-2147483649",
              "vertex count -2147483649 does not fit a 32-bit signed int"),
      invalid("30-digit count", "000123456789012345678901234567890",
              "vertex count 12345678901234567890... does not fit a 32-bit signed int"),
      invalid("missing edge", "4\n1 2\n2 3\n",
              "edge 3 of 3: first vertex missing (found end of input)"),
      invalid("missing second vertex", "4\n1 2\n2 3\n3",
              "edge 3 of 3: second vertex missing (found end of input)"),
      invalid("letter", "4\n1 2\n2 x 3 4", "edge 2 of 3: second vertex missing (found 'x')"),
      invalid("lone sign", "4\n1 2\n- 3\n3 4",
              "edge 2 of 3: first vertex missing (found '-' with no digit after it)"),
      invalid("lone sign at the end", "4 1 2 2 3 3 +",
              "edge 3 of 3: second vertex missing (found '+' with no digit after it)"),
      invalid("NUL byte", std::string("3\n1 2\n2 \0 3", 11),
              "edge 2 of 2: second vertex missing (found byte 0x00)"),
      invalid("vertex zero", "4\n1 0\n", "edge 1 of 3: second vertex 0 is outside 1..4"),
      invalid("vertex above n", "4\n1 2\n5 1\n", "edge 2 of 3: first vertex 5 is outside 1..4"),
      invalid("negative vertex", "4\n-1 2\n", "edge 1 of 3: first vertex -1 is outside 1..4"),
      invalid("glued minus is a negative vertex", "4-1 2",
              "edge 1 of 3: first vertex -1 is outside 1..4"),
      invalid("vertex that would wrap to 2", "3\n4294967298 1\n1 3\n",
              "edge 1 of 2: first vertex 4294967298 is outside 1..3"),
      invalid("int-overflowing vertex", "3\n1 2\n2 2147483648\n",
              "edge 2 of 2: second vertex 2147483648 is outside 1..3"),
      invalid("30-digit vertex", "3\n1 2\n2 -100000000000000000000000000000\n",
              "edge 2 of 2: second vertex -10000000000000000000... is outside 1..3"),
      // Reading finishes before the cycle check.
      invalid("bad vertex after a cycle", "3\n1 1\n1 9\n",
              "edge 2 of 2: second vertex 9 is outside 1..3"),
      invalid("missing edge after a cycle", "4\n1 2\n2 1\n",
              "edge 3 of 3: first vertex missing (found end of input)"),
  });
}

TEST(EndToEnd, CountsAboveTheOldCapacity) {
  // A path of 5005 vertices listed from one end.
  std::string path = "5005\n";
  for (int v = 1; v < 5005; ++v)
    path += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  // Your solution peels one vertex off per cut, 5004 in all. Cutting in the middle halves the
  // path, and 5005 lies between 4096 and 8192, so 13 levels are needed.
  runTable({report("path of 5005", path, 5004, 13)});

  // Memory follows the edges read, not the count: under a 16 MiB limit the
  // largest count still fails at its first missing edge.
  RunOptions small;
  // AddressSanitizer reserves far more address space than this, so a sanitized build runs without
  // the limit.
  if (!kSanitized) small.addressSpaceBytes = 16L << 20;
  RunResult got = runChecker("2147483647 1 2", small);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err,
            "invalid input: edge 2 of 2147483646: first vertex missing (found end of input)\n");
  EXPECT_EQ(describeEnd(got), "exit 2");
}

TEST(EndToEnd, OutOfMemory) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
  std::mt19937 rng(5);
  std::string path = formatTree(makeShape(Shape::kPath, 1000000, rng));
  // 8 MiB do not hold the edges; 24 MiB hold them but not the work on them.
  RunOptions tiny;
  tiny.addressSpaceBytes = 8L << 20;
  RunResult got = runChecker(path, tiny);
  EXPECT_EQ(got.out, "");
  // The edge at which memory runs out depends on the allocator, so just the start and the end of
  // the message are fixed.
  EXPECT_EQ(got.err.rfind("error: out of memory (storing edge ", 0), 0u) << got.err;
  // The searched text is 12 characters long, so finding it at size minus 12 means that the message
  // ends with it.
  EXPECT_EQ(got.err.find(" of 999999)\n"), got.err.size() - 12) << got.err;
  EXPECT_EQ(describeEnd(got), "exit 3");

  RunOptions small;
  small.addressSpaceBytes = 24L << 20;
  got = runChecker(path, small);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "error: out of memory (checking a tree of 1000000 vertices)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
}

TEST(EndToEnd, ReadsNothingAfterTheLastEdge) {
  // The writer never closes the input: the checker must not wait for more.
  RunOptions open;
  open.keepInputOpen = true;
  // A checker that waits for more input uses no processor time, so a limit on elapsed time is what
  // can end it.
  open.wallSeconds = 60;
  RunResult got = runChecker("4\n2 3\n1 2\n3 4\n", open);
  EXPECT_EQ(describeEnd(got), "exit 0");
  EXPECT_EQ(got.out, reportText(2, 2));
  // Both inputs end in whitespace after the last number. Without it a further digit could still
  // follow, and the reader could not know that the number is complete.
  got = runChecker("3\n1 2\n1 2 ", open);
  EXPECT_EQ(describeEnd(got), "exit 1");
  EXPECT_EQ(got.err, kNotATree);
}

TEST(EndToEnd, EveryOutcomeExitsWithoutLeaks) {
  RunOptions options;
  options.leakCheck = true;
  EXPECT_EQ(describeEnd(runChecker("4\n2 3\n1 2\n3 4\n", options)), "exit 0");
  EXPECT_EQ(describeEnd(runChecker("3\n1 2\n2 1\n", options)), "exit 1");
  EXPECT_EQ(describeEnd(runChecker("4\n1 2\n2 9\n", options)), "exit 2");
}

TEST(EndToEnd, OutputThatCannotBeWritten) {
  RunOptions full;
  // Writes to /dev/full fail with "no space left". A report this short may sit in a buffer until
  // it is flushed, so the failure can stay hidden unless the flush is checked too.
  full.stdoutPath = "/dev/full";
  RunResult got = runChecker("2\n1 2\n", full);
  EXPECT_EQ(got.err, "error: cannot write the report (No space left on device)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");

  RunOptions closed;
  closed.stdoutPath = "-";
  got = runChecker("2\n1 2\n", closed);
  EXPECT_EQ(got.err, "error: cannot write the report (Bad file descriptor)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");

  // A cycle writes nothing to standard output, so its outcome is unchanged.
  got = runChecker("3\n1 2\n2 1\n", full);
  EXPECT_EQ(got.err, kNotATree);
  EXPECT_EQ(describeEnd(got), "exit 1");
}

TEST(EndToEnd, InputThatCannotBeRead) {
  RunOptions directory;
  // A directory opens for reading, but the read itself fails. Taken for the end of the input, that
  // would give the report of an empty input, depths 0 and 0 with status 0.
  directory.stdinPath = "/";
  RunResult got = runChecker("", directory);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "error: cannot read standard input (Is a directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");

  RunOptions closed;
  closed.stdinPath = "-";
  got = runChecker("", closed);
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "error: cannot read standard input (Bad file descriptor)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
}

}  // namespace
