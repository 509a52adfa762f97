// The command line end to end: each option's exact output on small trees,
// --help and --version, every usage error, input files, and the options
// together with cycles and malformed input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model.h"
#include "run_checker.h"

namespace {

// One run of the checker as a table row: the arguments and standard input it gets, and the two
// output streams and exit status it must give back. Tests build rows, by hand or through `usage`,
// and pass them to `runTable`, which starts a separate run for each. The streams are compared
// whole, so a missing final newline or a stray diagnostic fails a row. `name` only labels
// failures.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

// The checks are EXPECT, not ASSERT, so a failing row does not hide the rows after it, and a
// caller's cleanup after the table still runs. The trace puts the row's name on each failure,
// since they all come from the same lines here.
void runTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult got = runChecker(c.input, {}, c.args);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status));
  }
}

// Cut in the given order, each edge takes off one end vertex (4, 3, 2, 1 left), so the depth is 3;
// cutting 2 3 first leaves 2 and 2, so the reference needs 2. Hence the `reportText(3, 2)`
// expected for it.
const std::string kPath = "4\n1 2\n2 3\n3 4\n";
// The smallest tree on which the reference is beaten by every tie rule.
const std::string kBeaten = "10\n1 2\n1 3\n1 4\n1 5\n2 6\n6 7\n6 8\n7 9\n7 10\n";

// Both middle-first chains meet a tie, and the expected chain goes on in the half of the cut
// edge's first vertex: after edge 2 (2 3) comes edge 1, and after edge 1 (3 2) comes edge 3.
// Without edges, the two headings are still written, with nothing under them.
TEST(CommandLine, Explain) {
  const std::string pathChains =
      "Deepest cuts of your solution:\n"
      "1: edge 1 (1 2) leaves 1 and 3 vertices\n"
      "2: edge 2 (2 3) leaves 1 and 2 vertices\n"
      "3: edge 3 (3 4) leaves 1 and 1 vertices\n"
      "Deepest cuts of std solution:\n"
      "1: edge 2 (2 3) leaves 2 and 2 vertices\n"
      "2: edge 1 (1 2) leaves 1 and 1 vertices\n";
  runTable({
      {"path from one end", {"--explain"}, kPath, reportText(3, 2) + "\n" + pathChains, "", 0},
      // The edge's vertices as given; the first size is its first vertex's half.
      {"reversed edges, cut in the middle first",
       {"--explain"},
       "4\n3 2\n2 1\n4 3\n",
       reportText(2, 2) + "\nDeepest cuts of your solution:\n"
                          "1: edge 1 (3 2) leaves 2 and 2 vertices\n"
                          "2: edge 3 (4 3) leaves 1 and 1 vertices\n"
                          "Deepest cuts of std solution:\n"
                          "1: edge 1 (3 2) leaves 2 and 2 vertices\n"
                          "2: edge 3 (4 3) leaves 1 and 1 vertices\n",
       "",
       0},
      {"no edge",
       {"--explain"},
       "1\n",
       reportText(0, 0) + "\nDeepest cuts of your solution:\nDeepest cuts of std solution:\n",
       "",
       0},
      {"empty input",
       {"--explain"},
       "",
       reportText(0, 0) + "\nDeepest cuts of your solution:\nDeepest cuts of std solution:\n",
       "",
       0},
      {"with the least depth",
       {"--optimal", "--explain"},
       kPath,
       reportText(3, 2) + "\nMinimum recursion depth of any solution: 2\n" + pathChains,
       "",
       0},
  });
}

// An order is written in the input format, the count and then the edges, with cuts of the same
// depth next to each other. For kBeaten the optimal order has levels of 1, 2, 3 and 3 edges: 1 2,
// then 1 5 and 6 7, and so on, which gives all 9 edges in 4 levels. Numbers are written anew, so
// `+2 0001` comes back as `2 1`, and a negative count is echoed alone, whatever follows it.
TEST(CommandLine, Orders) {
  runTable({
      {"std, level by level", {"--order=std"}, kPath, "4\n2 3\n1 2\n3 4\n", "", 0},
      {"std, vertices as given", {"--order=std"}, "3\n+2 0001\n3 2\n", "3\n3 2\n2 1\n", "", 0},
      {"std without edges", {"--order=std"}, "1\n", "1\n", "", 0},
      {"std of an empty input", {"--order=std"}, "", "0\n", "", 0},
      {"std of a negative count", {"--order=std"}, "-5 1 1", "-5\n", "", 0},
      {"std of the most negative count", {"--order=std"}, "-2147483648", "-2147483648\n", "", 0},
      {"optimal beats std",
       {"--order=optimal"},
       kBeaten,
       "10\n1 2\n1 5\n6 7\n1 4\n2 6\n7 10\n1 3\n6 8\n7 9\n",
       "",
       0},
      {"the least depth",
       {"--optimal"},
       kBeaten,
       reportText(5, 5) + "\nMinimum recursion depth of any solution: 4",
       "",
       0},
      {"the least depth without edges",
       {"--optimal"},
       "1",
       reportText(0, 0) + "\nMinimum recursion depth of any solution: 0",
       "",
       0},
  });
  // Fed back, an order reports its solution's depth as "your solution".
  RunResult order = runChecker(kBeaten, {}, {"--order=optimal"});
  // The first number falls from 5 to the minimum of 4, while the reference stays at 5 although the
  // edges now come in another order.
  EXPECT_EQ(runChecker(order.out).out, reportText(4, 5));
  order = runChecker(kPath, {}, {"--order=std"});
  EXPECT_EQ(runChecker(order.out).out, reportText(2, 2));
}

TEST(CommandLine, HelpAndVersion) {
  for (const char* help : {"--help", "--he"}) {
    // Help must win over the valid option before it and the unknown one after it, which alone
    // would end with status 2. `--he` is accepted because an abbreviation need only be
    // unambiguous.
    RunResult got = runChecker("", {}, {"--explain", help, "--bogus"});
    // `rfind` from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(got.out.rfind("Usage: checker [OPTION]... [FILE]\n", 0), 0u) << got.out;
    for (const char* option : {"--explain", "--optimal", "--order=", "--dot=", "--version"})
      EXPECT_NE(got.out.find(option), std::string::npos) << option;
    EXPECT_NE(got.out.find("Exit status"), std::string::npos);
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(describeEnd(got), "exit 0");
  }
  RunResult got = runChecker("", {}, {"--version"});
  // Adjacent literals are joined at compile time, so CHECKER_VERSION has to expand to a string
  // literal.
  EXPECT_EQ(got.out, "checker " CHECKER_VERSION "\n");
  EXPECT_EQ(describeEnd(got), "exit 0");
}

// `message` is the middle of the line only; the prefix and the pointer to --help are added here.
// Reading the input would end in status 1 and "not a tree", so status 2 tells the two apart.
Case usage(const char* name, std::vector<std::string> args, const std::string& message) {
  // The input would be a cycle: nothing of it may be read.
  return {name,
          std::move(args),
          "3\n1 2\n2 1\n",
          "",
          "usage error: " + message + " (see checker --help)\n",
          2};
}

// `--o` fits both --order and --optimal, so it is refused. A missing value and an empty one
// (`--order=`) have different messages. Quoted text is cut after 80 characters: of 300 x's, 80 are
// shown, then "...".
TEST(CommandLine, UsageErrors) {
  runTable({
      usage("unknown option", {"--bogus"}, "unknown or ambiguous option '--bogus'"),
      usage("unknown option with a value", {"--bogus=1"}, "unknown or ambiguous option '--bogus'"),
      usage("ambiguous abbreviation", {"--o"}, "unknown or ambiguous option '--o'"),
      usage("unknown short option", {"-x"}, "unknown option '-x'"),
      usage("missing value", {"--order"}, "--order needs a value: std or optimal"),
      usage("missing value of --dot", {"--dot"}, "--dot needs a value: your, std or optimal"),
      usage("wrong value", {"--order=your"}, "--order takes std or optimal, not 'your'"),
      usage("empty value", {"--order="}, "--order takes std or optimal, not ''"),
      usage("wrong value of --dot", {"--dot", "all"},
            "--dot takes your, std or optimal, not 'all'"),
      usage("value for a flag", {"--explain=yes"}, "--explain takes no value"),
      usage("two files", {"a.txt", "b.txt"}, "more than one input file ('a.txt' and 'b.txt')"),
      usage("order with explain", {"--explain", "--order=std"},
            "--order cannot be combined with --explain"),
      usage("order with optimal", {"--order=optimal", "--optimal"},
            "--order cannot be combined with --optimal"),
      usage("dot with order", {"--dot=std", "--order=std"},
            "--order cannot be combined with --dot"),
      usage("dot with explain", {"--explain", "--dot=your"},
            "--dot cannot be combined with --explain"),
      usage("control bytes shown safely", {"--\x1b[31m"},
            "unknown or ambiguous option '--\\x1b[31m'"),
      usage("long values cut", {"--order=" + std::string(300, 'x')},
            "--order takes std or optimal, not '" + std::string(80, 'x') + "...'"),
  });
}

// mkstemp writes the chosen name into `path`, so it must be a writable array. The temporary stream
// is closed at the end of its statement, so the content is on file before a checker run opens it.
// The caller removes the file.
std::string writeTemp(const std::string& content) {
  char path[] = "/tmp/checker-cli-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  close(fd);
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

// The first row gives a different tree on standard input, so its report shows which source was
// read. The long name is cut by its raw bytes, before escaping: 13 for `/nonexistent/`, 3 special
// ones and 64 y's make 80, though more characters are printed.
TEST(CommandLine, InputFiles) {
  std::string file = writeTemp(kPath);
  std::string cycle = writeTemp("3\n1 2\n2 1\n");
  runTable({
      {"a file instead of standard input", {file}, "2\n1 2\n", reportText(3, 2), "", 0},
      {"options after the file",
       {file, "--optimal"},
       "",
       reportText(3, 2) + "\nMinimum recursion depth of any solution: 2",
       "",
       0},
      {"- is standard input", {"-"}, kPath, reportText(3, 2), "", 0},
      {"-- ends the options",
       {"--", "--explain"},
       "",
       "",
       "error: cannot read --explain (No such file or directory)\n",
       3},
      {"a cycle in a file", {cycle}, "", "", "not a tree\n", 1},
      {"a file that does not exist",
       {"/nonexistent/tree.txt"},
       kPath,
       "",
       "error: cannot read /nonexistent/tree.txt (No such file or directory)\n",
       3},
      {"a directory", {"/"}, kPath, "", "error: cannot read / (Is a directory)\n", 3},
      {"a name shown safely",
       {"/nonexistent/\x01\n\\" + std::string(200, 'y')},
       "",
       "",
       "error: cannot read /nonexistent/\\x01\\x0a\\\\" + std::string(64, 'y') +
           "... (No such file or directory)\n",
       3},
  });
  std::remove(file.c_str());
  std::remove(cycle.c_str());
}

// Standard output must stay empty in each row: a fault has to be found before any part of a
// report, order or graph is written. A well-formed input that is no tree gives status 1, a
// malformed one 2. The malformed row also lacks its third edge, but the first fault met, vertex 5,
// is the one told.
TEST(CommandLine, EveryOptionWithBadInput) {
  std::vector<std::vector<std::string>> optionSets = {{"--explain"},
                                                      {"--optimal"},
                                                      {"--order=std"},
                                                      {"--order=optimal"},
                                                      {"--optimal", "--explain"},
                                                      {"--dot=your"},
                                                      {"--dot=std"},
                                                      {"--dot=optimal"}};
  for (const auto& args : optionSets) {
    runTable({
        {"cycle", args, "4\n1 2\n3 4\n4 3\n", "", "not a tree\n", 1},
        {"self-loop", args, "2\n2 2\n", "", "not a tree\n", 1},
        {"malformed", args, "4\n1 2\n5 1\n", "",
         "invalid input: edge 2 of 3: first vertex 5 is outside 1..4\n", 2},
        {"missing edge", args, "3\n1 2\n", "",
         "invalid input: edge 2 of 2: first vertex missing (found end of input)\n", 2},
    });
  }
}

TEST(CommandLine, OutputThatCannotBeWritten) {
  RunOptions full;
  // On Linux this device opens normally and fails writes with "no space left", so a valid tree
  // gets as far as its output and only the writing fails. That must give status 3, not a silent 0.
  full.stdoutPath = "/dev/full";
  for (const char* option : {"--explain", "--order=std", "--optimal", "--dot=std"}) {
    RunResult got = runChecker(kPath, full, {option});
    EXPECT_EQ(got.err, "error: cannot write the report (No space left on device)\n") << option;
    EXPECT_EQ(describeEnd(got), "exit 3") << option;
  }
}

}  // namespace
