// The judging interfaces (--interface=package|testlib|cms) and partial
// scores (--score, --score-max): every verdict, judge-side fault and usage
// error, framed as each interface defines it; random answers against the
// model, all three interfaces agreeing; mutated outputs; testlib's input
// validator; and the one-file builds of the export script, compiled with
// g++ alone and called as each judging system calls them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "judging_fixtures.h"
#include "model.h"
#include "run_checker.h"

namespace {

enum class Iface { kPackage, kTestlib, kCms };
const Iface kAllIfaces[] = {Iface::kPackage, Iface::kTestlib, Iface::kCms};

const char* ifaceName(Iface iface) {
  return iface == Iface::kPackage ? "package" : iface == Iface::kTestlib ? "testlib" : "cms";
}

// One judging call: the test's tree, the judge's answer, the team's output
// and the problem's flags.
struct Call {
  std::string tree;
  std::string judge;
  std::string team;
  std::vector<std::string> flags;
};

// What a judging system reads after the call.
struct Judged {
  RunResult run;
  std::string message;  // package: judgemessage.txt; testlib: the report file
  std::string score;    // package: score.txt, "(none)" when not written
};

const char kNone[] = "(none)";

// Calls the checker as the interface's judging system does: the package
// format with the team's output on standard input and the flags after the
// operands; testlib and CMS with every operand a file, testlib's with a
// report file. `program` is another build of the checker, "" for this one.
Judged judgeIn(Iface iface, const Folder& folder, const Call& call,
               const std::string& program = "") {
  std::string input = folder.write("test.in", call.tree);
  std::string judge = folder.write("judge.ans", call.judge);
  std::string team = folder.write("team.out", call.team);
  std::string feedback = folder.mkdir("feedback");
  std::string report = folder.path() + "/report.txt";
  for (const std::string& file : {feedback + "/judgemessage.txt", feedback + "/score.txt", report})
    std::remove(file.c_str());
  RunOptions options;
  options.program = program;
  std::vector<std::string> args;
  if (iface == Iface::kPackage) {
    args = {input, judge, feedback + "/"};
    args.insert(args.end(), call.flags.begin(), call.flags.end());
  } else {
    args = {std::string("--interface=") + ifaceName(iface)};
    args.insert(args.end(), call.flags.begin(), call.flags.end());
    if (iface == Iface::kTestlib) {
      args.insert(args.end(), {input, team, judge, report});
    } else {
      args.insert(args.end(), {input, judge, team});
    }
  }
  Judged got{runChecker(call.team, options, args), "", kNone};
  if (iface == Iface::kPackage) {
    got.message = folder.read("feedback/judgemessage.txt");
    if (access((feedback + "/score.txt").c_str(), F_OK) == 0)
      got.score = folder.read("feedback/score.txt");
  } else if (iface == Iface::kTestlib) {
    got.message = folder.read("report.txt");
  }
  return got;
}

// A verdict as the interfaces share it.
struct Expect {
  enum Kind { kAccepted, kPartial, kWrong, kMalformed, kJudgeFault } kind;
  // "depth D, BOUND", "depth D is above BOUND", the team's fault, or the
  // judge-side fault's whole line.
  std::string what;
  std::string score;   // as written: accepted or partial
  std::string report;  // the report lines before the package's last line
  int faultStatus;     // a judge-side fault: the status of its line
};

// Checks what the judging system reads against each interface's definition.
void expectFramed(Iface iface, const Expect& e, const Judged& got, bool scored) {
  SCOPED_TRACE(ifaceName(iface));
  const RunResult& run = got.run;
  bool judgeFault = e.kind == Expect::kJudgeFault;
  std::string wrongLine = std::string("wrong answer: ") +
                          (e.kind == Expect::kMalformed ? "invalid input: " : "") + e.what;
  switch (iface) {
    case Iface::kPackage: {
      EXPECT_EQ(run.out, "");
      if (judgeFault) {
        EXPECT_EQ(run.err, e.what + "\n");
        EXPECT_EQ(got.message, e.what + "\n");
        EXPECT_EQ(describeEnd(run), "exit " + std::to_string(e.faultStatus));
        EXPECT_EQ(got.score, kNone);
        return;
      }
      std::string last = e.kind == Expect::kAccepted ? "accepted"
                         : e.kind == Expect::kPartial
                             ? "partially accepted: " + e.what + ", score " + e.score
                             : wrongLine;
      bool wrong = e.kind == Expect::kWrong || e.kind == Expect::kMalformed;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(got.message, e.report + last + "\n");
      EXPECT_EQ(describeEnd(run), wrong ? "exit 43" : "exit 42");
      EXPECT_EQ(got.score, scored && !wrong ? e.score + "\n" : kNone);
      return;
    }
    case Iface::kTestlib: {
      std::string line = e.kind == Expect::kAccepted    ? "ok " + e.what
                         : e.kind == Expect::kPartial   ? "points " + e.score + " " + e.what
                         : e.kind == Expect::kWrong     ? "wrong answer " + e.what
                         : e.kind == Expect::kMalformed ? "wrong output format " + e.what
                                                        : "FAIL " + e.what;
      int status = e.kind == Expect::kAccepted    ? 0
                   : e.kind == Expect::kPartial   ? 7
                   : e.kind == Expect::kWrong     ? 1
                   : e.kind == Expect::kMalformed ? 2
                                                  : 3;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, line + "\n");
      EXPECT_EQ(got.message, line + "\n");
      EXPECT_EQ(describeEnd(run), "exit " + std::to_string(status));
      return;
    }
    case Iface::kCms: {
      if (judgeFault) {
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, e.what + "\n");
        EXPECT_EQ(describeEnd(run), "exit " + std::to_string(e.faultStatus));
        return;
      }
      std::string line = e.kind == Expect::kAccepted  ? "accepted: " + e.what
                         : e.kind == Expect::kPartial ? "partially accepted: " + e.what
                                                      : wrongLine;
      bool wrong = e.kind == Expect::kWrong || e.kind == Expect::kMalformed;
      EXPECT_EQ(run.out, (wrong ? std::string("0") : e.score) + "\n");
      EXPECT_EQ(run.err, line + "\n");
      EXPECT_EQ(describeEnd(run), "exit 0");
      return;
    }
  }
}

bool scoredCall(const Call& call) {
  return std::any_of(call.flags.begin(), call.flags.end(),
                     [](const std::string& f) { return f.rfind("--score=", 0) == 0; });
}

// An order of kPath6 of depth 4.
const std::string kDepth4 = "6\n1 2\n3 4\n2 3\n4 5\n5 6\n";
// The path of 12 vertices: std 4, listed from one end 11.
const std::string kPath12 = "12\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 11\n11 12\n";

const std::string kAboveStd3 = " is above the std solution's 3";

struct Case {
  const char* name;
  Call call;
  Expect expect;
};

// Every verdict under each --accept, each --answer form and each score
// rule at, just above and far above the bound; the team's faults.
std::vector<Case> verdictCases() {
  const std::string rep33 = reportLines(3, 3);
  const std::string rep43 = reportLines(4, 3);
  const std::string rep53 = reportLines(5, 3);
  const std::string rep114 = reportLines(11, 4);
  using E = Expect;
  return {
      {"at the bound",
       {kPath6, "", kMiddleFirst, {}},
       {E::kAccepted, "depth 3, the std solution's 3", "1", rep33, 0}},
      {"at the bound, ratio",
       {kPath6, "", kMiddleFirst, {"--score=ratio"}},
       {E::kAccepted, "depth 3, the std solution's 3", "1", rep33, 0}},
      {"at the bound, out of 30",
       {kPath6, "", kMiddleFirst, {"--score=linear:5", "--score-max=30"}},
       {E::kAccepted, "depth 3, the std solution's 3", "30", rep33, 0}},
      {"just above, no rule",
       {kPath6, "", kDepth4, {}},
       {E::kWrong, "depth 4" + kAboveStd3, "0", rep43, 0}},
      {"just above, ratio",
       {kPath6, "", kDepth4, {"--score=ratio"}},
       {E::kPartial, "depth 4" + kAboveStd3, "0.75", rep43, 0}},
      {"just above, linear",
       {kPath6, "", kDepth4, {"--score=linear:2"}},
       {E::kPartial, "depth 4" + kAboveStd3, "0.5", rep43, 0}},
      {"above, linear:3",
       {kPath6, "", kFromOneEnd, {"--score=linear:3"}},
       {E::kPartial, "depth 5" + kAboveStd3, "0.3333333333", rep53, 0}},
      {"above, ratio out of 2.5",
       {kPath6, "", kFromOneEnd, {"--score=ratio", "--score-max=2.5"}},
       {E::kPartial, "depth 5" + kAboveStd3, "1.5", rep53, 0}},
      {"above, ratio out of the largest maximum",
       {kPath6, "", kFromOneEnd, {"--score=ratio", "--score-max=999999999.999999999"}},
       {E::kPartial, "depth 5" + kAboveStd3, "599999999.9999999994", rep53, 0}},
      {"above, linear:3 out of 7.5",
       {kPath6, "", kFromOneEnd, {"--score=linear:3", "--score-max=7.5"}},
       {E::kPartial, "depth 5" + kAboveStd3, "2.5", rep53, 0}},
      {"the last flag holds",
       {kPath6, "", kFromOneEnd, {"--score=linear:1", "--score=ratio"}},
       {E::kPartial, "depth 5" + kAboveStd3, "0.6", rep53, 0}},
      {"at bound + K, linear",
       {kPath6, "", kFromOneEnd, {"--score=linear:2"}},
       {E::kWrong, "depth 5" + kAboveStd3, "0", rep53, 0}},
      {"far above, ratio",
       {kPath12, "", kPath12, {"--score=ratio"}},
       {E::kPartial, "depth 11 is above the std solution's 4", "0.3636363636", rep114, 0}},
      {"far above, ratio out of 30",
       {kPath12, "", kPath12, {"--score=ratio", "--score-max=30"}},
       {E::kPartial, "depth 11 is above the std solution's 4", "10.9090909091", rep114, 0}},
      {"far above, the largest K",
       {kPath12, "", kPath12, {"--score=linear:1000000000"}},
       {E::kPartial, "depth 11 is above the std solution's 4", "0.999999993", rep114, 0}},
      {"far above, linear",
       {kPath12, "", kPath12, {"--score=linear:7"}},
       {E::kWrong, "depth 11 is above the std solution's 4", "0", rep114, 0}},
      {"above the least depth",
       {kTieTree, "", kTieAnswer, {"--accept=optimal", "--score=ratio"}},
       {E::kPartial, "depth 5 is above the least depth 4", "0.8",
        reportLines(5, 5) + "Minimum recursion depth of any solution: 4\n", 0}},
      {"above the least depth, no rule",
       {kTieTree, "", kTieAnswer, {"--accept=optimal"}},
       {E::kWrong, "depth 5 is above the least depth 4", "0",
        reportLines(5, 5) + "Minimum recursion depth of any solution: 4\n", 0}},
      {"at the least depth",
       {kPath6, "", kMiddleFirst, {"--accept=optimal"}},
       {E::kAccepted, "depth 3, the least depth 3", "1",
        rep33 + "Minimum recursion depth of any solution: 3\n", 0}},
      {"above the judge's answer",
       {kPath6, kDepth4, kFromOneEnd, {"--accept=answer", "--score=ratio"}},
       {E::kPartial, "depth 5 is above the judge's answer's 4", "0.8",
        rep53 + "Recursion depth of the judge's answer: 4\n", 0}},
      {"at the judge's answer",
       {kPath6, kFromOneEnd, kFromOneEnd, {"--accept=answer", "--score=ratio"}},
       {E::kAccepted, "depth 5, the judge's answer's 5", "1",
        rep53 + "Recursion depth of the judge's answer: 5\n", 0}},
      {"pairs",
       {kPath6, "", "1 2\n3 4\n2 3\n4 5\n5 6\n", {"--answer=pairs", "--score=ratio"}},
       {E::kPartial, "depth 4" + kAboveStd3, "0.75", rep43, 0}},
      {"indices, and the judge's answer in them",
       {kPath6, "3 1 4 2 5", "1 3 2 4 5", {"--answer=indices", "--accept=answer"}},
       {E::kWrong, "depth 4 is above the judge's answer's 3", "0",
        rep43 + "Recursion depth of the judge's answer: 3\n", 0}},
      {"no edges",
       {"1\n", "", "1\n", {"--score=ratio"}},
       {E::kAccepted, "depth 0, the std solution's 0", "1", reportLines(0, 0), 0}},
      // The team's faults score 0, with a rule or without.
      {"another count",
       {kPath6, "", "5\n1 2\n2 3\n3 4\n4 5\n", {"--score=ratio"}},
       {E::kWrong, "the answer has 5 vertices, the tree has 6", "0", "", 0}},
      {"not an edge",
       {kPath6, "", "6\n1 2\n2 3\n4 6\n3 4\n5 6\n", {"--score=ratio"}},
       {E::kWrong, "edge 3 (4 6) is not an edge of the tree", "0", "", 0}},
      {"repeated",
       {kPath6, "", "6\n1 2\n2 3\n3 4\n4 5\n2 1\n", {}},
       {E::kWrong, "edge 5 (2 1) repeats edge 1 (1 2)", "0", "", 0}},
      {"index outside",
       {kPath6, "", "1 2 9 3 4", {"--answer=indices", "--score=ratio"}},
       {E::kWrong, "edge number 9 at position 3 is outside 1..5", "0", "", 0}},
      {"a vertex outside",
       {kPath6, "", "6\n1 2\n2 3\n3 7\n", {"--score=linear:9"}},
       {E::kMalformed, "edge 3 of 5: second vertex 7 is outside 1..6", "0", "", 0}},
      {"text after the last edge",
       {kPath6, "", kMiddleFirst + "7\n", {"--score=ratio"}},
       {E::kMalformed, "text after the last edge (found '7')", "0", "", 0}},
      {"a NUL byte",
       {kPath6, "", std::string("6\n3 4\n\0", 7), {}},
       {E::kMalformed, "edge 2 of 5: first vertex missing (found byte 0x00)", "0", "", 0}},
      {"empty output",
       {kPath6, "", "", {}},
       {E::kMalformed, "vertex count missing (found end of input)", "0", "", 0}},
      {"garbage with a byte outside ASCII",
       {kPath6, "", "\xff\x01", {}},
       {E::kMalformed, "vertex count missing (found byte 0xff)", "0", "", 0}},
  };
}

TEST(Interfaces, EveryVerdict) {
  Folder folder;
  for (const Case& c : verdictCases()) {
    SCOPED_TRACE(c.name);
    for (Iface iface : kAllIfaces) {
      Call call = c.call;
      if (iface == Iface::kCms) {
        // CMS takes the fraction: --score-max is not for it.
        auto max = std::find_if(call.flags.begin(), call.flags.end(), [](const std::string& f) {
          return f.rfind("--score-max=", 0) == 0;
        });
        if (max != call.flags.end()) continue;
      }
      expectFramed(iface, c.expect, judgeIn(iface, folder, call), scoredCall(call));
    }
  }
}

// The lines each interface writes, as its judging system reads them.
TEST(Interfaces, Examples) {
  Folder folder;
  Call partial{kPath6, "", kFromOneEnd, {"--score=ratio"}};
  Judged got = judgeIn(Iface::kTestlib, folder, partial);
  EXPECT_EQ(got.run.err, "points 0.6 depth 5 is above the std solution's 3\n");
  EXPECT_EQ(describeEnd(got.run), "exit 7");
  got = judgeIn(Iface::kCms, folder, partial);
  EXPECT_EQ(got.run.out, "0.6\n");
  EXPECT_EQ(got.run.err, "partially accepted: depth 5 is above the std solution's 3\n");
  got = judgeIn(Iface::kPackage, folder, partial);
  EXPECT_EQ(got.message, reportLines(5, 3) +
                             "partially accepted: depth 5 is above the std solution's 3, "
                             "score 0.6\n");
  EXPECT_EQ(got.score, "0.6\n");
  EXPECT_EQ(describeEnd(got.run), "exit 42");
  got = judgeIn(Iface::kTestlib, folder, {kPath6, "", kMiddleFirst, {}});
  EXPECT_EQ(got.run.err, "ok depth 3, the std solution's 3\n");
  got = judgeIn(Iface::kTestlib, folder, {kPath6, "", "6\n1 2\n2 3\n4 6\n3 4\n5 6\n", {}});
  EXPECT_EQ(got.run.err, "wrong answer edge 3 (4 6) is not an edge of the tree\n");
  EXPECT_EQ(describeEnd(got.run), "exit 1");
  got = judgeIn(Iface::kTestlib, folder, {kPath6, "", kMiddleFirst + "x", {}});
  EXPECT_EQ(got.run.err, "wrong output format text after the last edge (found 'x')\n");
  EXPECT_EQ(describeEnd(got.run), "exit 2");
  got = judgeIn(Iface::kTestlib, folder, {"3\n1 2\n2 1\n", "", kMiddleFirst, {}});
  EXPECT_EQ(got.run.err, "FAIL invalid tree file " + folder.path() + "/test.in: not a tree\n");
  EXPECT_EQ(describeEnd(got.run), "exit 3");
  got = judgeIn(Iface::kCms, folder, {kPath6, "", kDepth4, {}});
  EXPECT_EQ(got.run.out, "0\n");
  EXPECT_EQ(got.run.err, "wrong answer: depth 4 is above the std solution's 3\n");
  // Without a report file testlib's checker writes no file at all.
  std::string dir = folder.mkdir("quiet");
  std::string input = folder.write("quiet/test.in", kPath6);
  std::string team = folder.write("quiet/team.out", kMiddleFirst);
  RunOptions inDir;
  inDir.workDir = dir;
  RunResult run =
      runChecker("", inDir, {"--interface=testlib", "test.in", "team.out", "judge.ans"});
  EXPECT_EQ(run.err, "ok depth 3, the std solution's 3\n");
  EXPECT_EQ(describeEnd(run), "exit 0");
  EXPECT_EQ(std::system(("test \"$(ls '" + dir + "' | wc -l)\" = 2").c_str()), 0);
}

// The judge's side: INPUT, the judge's answer (read under --accept=answer
// only) and the team's output file.
TEST(Interfaces, JudgeSideFaults) {
  Folder folder;
  std::string input = folder.path() + "/test.in";
  std::string judge = folder.path() + "/judge.ans";
  std::string team = folder.path() + "/team.out";
  using E = Expect;
  std::vector<Case> cases = {
      {"INPUT empty",
       {"", "", kMiddleFirst, {}},
       {E::kJudgeFault,
        "invalid tree file " + input + ": vertex count missing (found end of input)", "", "", 2}},
      {"INPUT with no count",
       {"x\n", "", kMiddleFirst, {"--score=ratio"}},
       {E::kJudgeFault, "invalid tree file " + input + ": vertex count missing (found 'x')", "", "",
        2}},
      {"INPUT malformed",
       {"6\n1 2\n", "", kMiddleFirst, {}},
       {E::kJudgeFault,
        "invalid tree file " + input + ": edge 2 of 5: first vertex missing (found end of input)",
        "", "", 2}},
      {"INPUT not a tree",
       {"3\n1 2\n2 1\n", "", kMiddleFirst, {}},
       {E::kJudgeFault, "invalid tree file " + input + ": not a tree", "", "", 2}},
      // A cycle in INPUT is its fault, whatever is wrong with the answers.
      {"INPUT not a tree, the team's output malformed",
       {"4\n1 2\n2 3\n3 1\n", "", "4\n1 x\n", {}},
       {E::kJudgeFault, "invalid tree file " + input + ": not a tree", "", "", 2}},
      {"INPUT not a tree, the team's output of another count",
       {"5\n1 2\n1 2\n2 3\n4 5\n", "", "2\n1 2\n", {"--score=ratio"}},
       {E::kJudgeFault, "invalid tree file " + input + ": not a tree", "", "", 2}},
      {"INPUT not a tree, the team's output its own order",
       {"5\n1 2\n3 4\n4 5\n5 3\n", "", "5\n5 3\n1 2\n3 4\n4 5\n", {}},
       {E::kJudgeFault, "invalid tree file " + input + ": not a tree", "", "", 2}},
      {"INPUT not a tree, the judge's answer malformed",
       {"3\n1 1\n2 3\n", "3\n+", "3\n2 3\n1 1\n", {"--accept=answer"}},
       {E::kJudgeFault, "invalid tree file " + input + ": not a tree", "", "", 2}},
      {"judge's answer not an order of the edges",
       {kPath6, "6\n1 2\n2 3\n3 4\n4 5\n1 6\n", kMiddleFirst, {"--accept=answer"}},
       {E::kJudgeFault,
        "invalid judge answer " + judge + ": edge 5 (1 6) is not an edge of the tree", "", "", 2}},
      {"judge's answer empty",
       {kPath6, "", kMiddleFirst, {"--accept=answer", "--score=ratio"}},
       {E::kJudgeFault,
        "invalid judge answer " + judge + ": vertex count missing (found end of input)", "", "",
        2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Iface iface : kAllIfaces)
      expectFramed(iface, c.expect, judgeIn(iface, folder, c.call), scoredCall(c.call));
  }
  // Files that are not there: INPUT, the judge's answer when it is read,
  // the team's output file.
  std::string none = folder.path() + "/none";
  std::string missing = "error: cannot read " + none + " (No such file or directory)";
  folder.write("test.in", kPath6);
  folder.write("team.out", kMiddleFirst);
  struct Missing {
    std::vector<std::string> args;
    std::string line;
    int status;
  } calls[] = {
      {{"--interface=testlib", none, team, judge}, "FAIL " + missing, 3},
      {{"--interface=testlib", input, none, judge}, "FAIL " + missing, 3},
      {{"--interface=testlib", "--accept=answer", input, team, none}, "FAIL " + missing, 3},
      {{"--interface=testlib", input, team, none, folder.path() + "/no/report.txt"},
       "FAIL error: cannot write " + folder.path() + "/no/report.txt (No such file or directory)",
       3},
      {{"--interface=cms", none, judge, team}, missing, 3},
      {{"--interface=cms", input, judge, none}, missing, 3},
      {{"--interface=cms", "--accept=answer", input, none, team}, missing, 3},
      {{"--interface=package", none, judge, folder.mkdir("fb")}, missing, 3},
  };
  for (const Missing& m : calls) {
    RunResult got = runChecker(kMiddleFirst, {}, m.args);
    EXPECT_EQ(got.err, m.line + "\n") << m.args[1];
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(m.status));
  }
  // A team's output that is not there, with INPUT not a tree: the tree's
  // fault is told.
  folder.write("test.in", "3\n1 2\n2 1\n");
  RunResult got = runChecker("", {}, {"--interface=testlib", input, none, judge});
  EXPECT_EQ(got.err, "FAIL invalid tree file " + input + ": not a tree\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  got = runChecker("", {}, {"--interface=cms", input, judge, none});
  EXPECT_EQ(got.err, "invalid tree file " + input + ": not a tree\n");
  EXPECT_EQ(describeEnd(got), "exit 2");
  folder.write("test.in", kPath6);
  // Without --accept=answer the judge's answer is never opened.
  EXPECT_EQ(describeEnd(runChecker("", {}, {"--interface=testlib", input, team, none})), "exit 0");
  EXPECT_EQ(runChecker("", {}, {"--interface=cms", input, none, team}).out, "1\n");
}

TEST(Interfaces, UsageErrors) {
  // A judging call's usage error is a fault of the judge's side in its
  // interface's terms: testlib's "FAIL" and status 3, its validator's too.
  const std::string fail = "FAIL ";
  struct {
    std::vector<std::string> args;
    std::string message;
    std::string prefix = "";
    int status = 2;
  } cases[] = {
      {{"--interface=judge", "a", "b", "c"},
       "--interface takes package, testlib, cms, lemon, arbiter, syzoj, hustoj, qduoj or coci, "
       "not 'judge'"},
      {{"--interface=testlib", "a", "b"},
       "--interface=testlib needs the operands INPUT OUTPUT ANSWER [REPORT]",
       fail,
       3},
      {{"--interface=testlib", "a", "b", "c", "d", "e"},
       "--interface=testlib needs the operands INPUT OUTPUT ANSWER [REPORT]",
       fail,
       3},
      {{"--interface=testlib", "--bogus", "a", "b", "c"},
       "unknown or ambiguous option '--bogus'",
       fail,
       3},
      {{"--bogus", "--interface=testlib", "a", "b", "c"},
       "unknown or ambiguous option '--bogus'",
       fail,
       3},
      {{"--interface=cms", "a", "b", "c", "d"},
       "--interface=cms needs the three operands INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT"},
      {{"--interface=package"},
       "--interface=package needs the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR"},
      {{"--interface=testlib", "a", "b", "c", "d", "-appes"},
       "-appes (an XML report) is not supported: give INPUT OUTPUT ANSWER [REPORT]",
       fail,
       3},
      {{"--score=ratio"}, "--score needs the three operands of a judging interface"},
      {{"--score=ratio", "--tree=t"}, "--score needs the three operands of a judging interface"},
      {{"--score-max=3", "a", "b", "c"}, "--score-max needs --score"},
      {{"--interface=cms", "--score=ratio", "--score-max=3", "a", "b", "c"},
       "--score-max cannot be combined with --interface=cms"},
      {{"--interface=cms", "--validate-input"},
       "--validate-input cannot be combined with --interface=cms"},
      {{"--validate-input", "--score=ratio"}, "--validate-input cannot be combined with --score"},
      {{"--testset=a", "--interface=testlib", "a", "b", "c"},
       "--testset needs --validate-input --interface=testlib",
       fail,
       3},
      {{"--validate-input", "--group", "g"}, "--group needs --validate-input --interface=testlib"},
      {{"--validate-input", "--interface=testlib", "--testCase"},
       "--testCase needs a value: a value",
       fail,
       3},
      {{"--validate-input", "--interface=testlib", "--max-n=x"},
       "--max-n takes a whole number from 0 to 2147483647, not 'x'",
       fail,
       3},
      {{"--points=percent", "a", "b", "c"}, "--points needs --interface=testlib"},
      {{"--interface=cms", "--format-error=wa", "a", "b", "c"},
       "--format-error cannot be combined with --interface=cms"},
      {{"--interface=testlib", "--points=half", "a", "b", "c"},
       "--points takes fraction or percent, not 'half'",
       fail,
       3},
      {{"--interface=testlib", "--score=ratio", "--score-max=2", "--points=percent", "a", "b", "c"},
       "--points cannot be combined with --score-max",
       fail,
       3},
      {{"--arbiter-file=/x", "--interface=coci", "a", "b", "c"},
       "--arbiter-file cannot be combined with --interface=coci",
       "",
       3},
  };
  for (const auto& c : cases) {
    RunResult got = runChecker(kPath6, {}, c.args);
    EXPECT_EQ(got.err, c.prefix + "usage error: " + c.message + " (see checker --help)\n")
        << c.args[0];
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status)) << c.args[0];
  }
  // Numbers that --score and --score-max do not take.
  for (std::string k : {"0", "1000000001", "", "+5", "05x", "-1", "1e3", "99999999999"}) {
    RunResult got = runChecker("", {}, {"--score=linear:" + k, "a", "b", "c"});
    EXPECT_EQ(got.err,
              "usage error: --score takes ratio or linear:K, K a whole number from 1 to "
              "1000000000, not 'linear:" +
                  k + "' (see checker --help)\n");
  }
  EXPECT_EQ(describeEnd(runChecker("", {}, {"--score=ratios", "a", "b", "c"})), "exit 2");
  for (std::string m : {"0", "0.0", "-1", "1.", ".5", "1e3", "1234567890", "1.1234567890", "x"}) {
    RunResult got = runChecker("", {}, {"--score=ratio", "--score-max=" + m, "a", "b", "c"});
    EXPECT_EQ(got.err, "usage error: --score-max takes a positive number such as 30 or 2.5, not '" +
                           m + "' (see checker --help)\n");
  }
}

// The written score of num/den times max (a decimal string), rounded half
// up at 10 digits, by long division.
std::string writtenScore(long long num, long long den, const std::string& max = "1") {
  long long maxUnits = 0;
  long long maxScale = 1;
  bool fraction = false;
  for (char c : max) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    maxUnits = maxUnits * 10 + (c - '0');
    if (fraction) maxScale *= 10;
  }
  // num * maxUnits / (den * maxScale), small enough here for 64 bits.
  long long top = num * maxUnits;
  long long bottom = den * maxScale;
  std::string digits = std::to_string(top / bottom);
  long long rest = top % bottom;
  std::string after;
  for (int k = 0; k < 11; ++k) {
    rest *= 10;
    after += static_cast<char>('0' + rest / bottom);
    rest %= bottom;
  }
  // Round at the 10th digit, carrying to the left.
  std::string all = digits + after;
  bool up = all.back() >= '5';
  all.pop_back();
  for (size_t k = all.size(); up && k-- > 0;) {
    if (all[k] == '9') {
      all[k] = '0';
    } else {
      ++all[k];
      up = false;
    }
  }
  if (up) all.insert(0, "1");
  std::string whole = all.substr(0, all.size() - 10);
  std::string part = all.substr(all.size() - 10);
  part.erase(part.find_last_not_of('0') + 1);
  return part.empty() ? whole : whole + "." + part;
}

TEST(Interfaces, WrittenScores) {
  EXPECT_EQ(writtenScore(5, 7), "0.7142857143");
  EXPECT_EQ(writtenScore(5, 7, "30"), "21.4285714286");
  EXPECT_EQ(writtenScore(5, 8), "0.625");
  EXPECT_EQ(writtenScore(1, 1), "1");
  EXPECT_EQ(writtenScore(2047, 2048), "0.9995117188");  // a half rounds up
}

// The expected verdict for a valid order of depth D against bound B.
Expect expectDepth(int depth, int bound, const std::string& boundName, const std::string& rule,
                   const std::string& report) {
  long long num = 1;
  long long den = 1;
  if (depth > bound) {
    num = 0;
    if (rule == "ratio") {
      num = bound;
      den = depth;
    } else if (rule.rfind("linear:", 0) == 0) {
      long long k = std::stoll(rule.substr(7));
      num = std::max(0LL, k - (depth - bound));
      den = k;
    }
  }
  std::string d = "depth " + std::to_string(depth);
  std::string b = boundName + std::to_string(bound);
  if (num == den) return {Expect::kAccepted, d + ", " + b, "1", report, 0};
  if (num == 0) return {Expect::kWrong, d + " is above " + b, "0", report, 0};
  return {Expect::kPartial, d + " is above " + b, writtenScore(num, den), report, 0};
}

// Random answers of every shape: the score of each rule is exactly its
// formula on the model's depths, in all three interfaces.
TEST(Interfaces, RandomAnswersAgainstTheModel) {
  std::mt19937 rng(24);
  Folder folder;
  for (Shape shape : kAllShapes) {
    for (int round = 0; round < 3; ++round) {
      int n = 2 + static_cast<int>(rng() % (round < 2 ? 11 : 40));
      Tree tree = scramble(makeShape(shape, n, rng), rng);
      Tree answer = randomAnswer(tree, rng);
      SCOPED_TRACE(std::string(shapeName(shape)) + "\ntree:\n" + formatTree(tree) + "answer:\n" +
                   formatTree(answer));
      int your = modelYour(answer);
      int std = modelStd(tree);
      std::string rules[] = {"", "ratio", "linear:" + std::to_string(1 + rng() % 6)};
      for (const std::string& rule : rules) {
        Call call{formatTree(tree), "", formatTree(answer), {}};
        if (!rule.empty()) call.flags.push_back("--score=" + rule);
        Expect e = expectDepth(your, std, "the std solution's ", rule, reportLines(your, std));
        for (Iface iface : kAllIfaces)
          expectFramed(iface, e, judgeIn(iface, folder, call), !rule.empty());
      }
      // Against the least depth, where the model's search is quick.
      if (n <= 12) {
        int least = modelLeast(tree);
        Call call{formatTree(tree), "", formatTree(answer), {"--accept=optimal", "--score=ratio"}};
        Expect e = expectDepth(
            your, least, "the least depth ", "ratio",
            reportLines(your, std) +
                "Minimum recursion depth of any solution: " + std::to_string(least) + "\n");
        for (Iface iface : kAllIfaces)
          expectFramed(iface, e, judgeIn(iface, folder, call), true);
      }
    }
  }
}

// Mutated team outputs: accepted, or a score above 0, only when the
// model's strict reading finds an order of the tree's edges, and then
// exactly the model's verdict; every other output is a wrong answer.
TEST(Interfaces, MutatedOutputs) {
  std::mt19937 rng(2424);
  Folder folder;
  for (int round = 0; round < 150; ++round) {
    int n = 2 + static_cast<int>(rng() % 6);
    Tree tree = scramble(makeShape(kAllShapes[rng() % kAllShapes.size()], n, rng), rng);
    Tree answer = tree;
    std::shuffle(answer.edges.begin(), answer.edges.end(), rng);
    std::string text =
        mutateOutput(formatTree(answer, kAllLayouts[rng() % kAllLayouts.size()]), rng);
    Call call{formatTree(tree), "", text, {}};
    if (rng() % 2 == 0) call.flags.push_back("--score=ratio");
    std::vector<std::pair<int, int>> edges;
    bool order = false;
    if (modelReadAnswer(text, n, edges)) {
      std::multiset<std::pair<int, int>> want;
      std::multiset<std::pair<int, int>> have;
      for (auto [a, b] : tree.edges)
        want.insert({std::min(a, b), std::max(a, b)});
      for (auto [a, b] : edges)
        have.insert({std::min(a, b), std::max(a, b)});
      order = want == have;
    }
    std::string rule = call.flags.empty() ? "" : "ratio";
    SCOPED_TRACE("tree:\n" + formatTree(tree) + "team output:\n" + text + "\nrule: " + rule);
    for (Iface iface : kAllIfaces) {
      Judged got = judgeIn(iface, folder, call);
      if (order) {
        int your = modelYour(Tree{n, edges});
        int std = modelStd(tree);
        expectFramed(iface,
                     expectDepth(your, std, "the std solution's ", rule, reportLines(your, std)),
                     got, !rule.empty());
        continue;
      }
      std::string end = describeEnd(got.run);
      if (iface == Iface::kPackage) {
        EXPECT_EQ(end, "exit 43") << got.message;
      } else if (iface == Iface::kTestlib) {
        EXPECT_TRUE(end == "exit 1" || end == "exit 2") << end << " " << got.run.err;
      } else {
        EXPECT_EQ(end, "exit 0");
        EXPECT_EQ(got.run.out, "0\n");
      }
      // Every line is printable ASCII: CMS fails a message that is not.
      for (char c : got.run.err + got.run.out)
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c);
    }
  }
}

// testlib's input validator: 0 for a valid test; 3 and "FAIL " before the
// line for an invalid one; the judging system's own options ignored.
TEST(Interfaces, TestlibInputValidator) {
  struct {
    std::vector<std::string> args;
    std::string test;
    std::string err;
    int status;
  } cases[] = {
      {{"--validate-input", "--interface=testlib"}, kPath6, "", 0},
      {{"--interface=testlib", "--validate-input", "--testset", "tests", "--group=g1", "--testCase",
        "3", "--testOverviewLogFileName=log.txt", "--testMarkupFileName", "m.txt",
        "--testCaseFileName", "t.txt"},
       kPath6,
       "",
       0},
      {{"--validate-input", "--interface=testlib", "--max-n=5"},
       kPath6,
       "FAIL invalid test: line 1: 6 vertices is above --max-n=5\n",
       3},
      {{"--validate-input", "--interface=testlib"},
       "3\n1 2\n2 1\n",
       "FAIL invalid test: line 3: edge 2 1 closes a cycle\n",
       3},
      {{"--validate-input", "--interface=testlib", "/nonexistent"},
       kPath6,
       "FAIL error: cannot read /nonexistent (No such file or directory)\n",
       3},
      // Without testlib's interface, the validator of the package format.
      {{"--validate-input", "--interface=package"}, kPath6, "", 42},
      {{"--validate-input"},
       "3\n1 2\n2 1\n",
       "invalid test: line 3: edge 2 1 closes a cycle\n",
       43},
  };
  for (const auto& c : cases) {
    RunResult got = runChecker(c.test, {}, c.args);
    EXPECT_EQ(got.err, c.err) << c.args.back();
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status)) << c.args.back();
  }
}

int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The export script's one-file builds: compiled with g++ alone, called as
// each system calls them (no flags, operands in its order, from another
// directory), and byte for byte the normal build on every case above.
TEST(Export, OneFileBuildsCalledAsTheSystemsDo) {
  Folder folder;
  std::string script = std::string(CHECKER_SOURCE_DIR) + "/scripts/export-validators.sh";
  std::string tl = folder.path() + "/testlib";
  std::string cms = folder.path() + "/cms";
  std::string baked = folder.path() + "/baked";
  ASSERT_EQ(
      shell("bash '" + script + "' --for=testlib --input-flags=--max-n=10 '" + tl + "' >/dev/null"),
      0);
  ASSERT_EQ(shell("bash '" + script + "' --for=cms '" + cms + "' >/dev/null"), 0);
  ASSERT_EQ(shell("bash '" + script + "' --for=testlib --flags='--accept=optimal' '" + baked +
                  "' >/dev/null"),
            0);
  // Each file compiles alone, as the systems compile it.
  std::string compile = "g++ -std=c++17 -O2 ";
  ASSERT_EQ(shell("cd '" + folder.path() + "' && (" + compile + "testlib/check.cpp -o check & " +
                  compile + "testlib/validator.cpp -o validator & " + compile +
                  "baked/check.cpp -o baked-check & wait) && test -x check && test -x validator "
                  "&& test -x baked-check && test -x cms/checker"),
            0);
  std::string check = folder.path() + "/check";
  std::string validator = folder.path() + "/validator";
  std::string cmsChecker = cms + "/checker";

  // As the systems call them: no flags, relative operands, elsewhere.
  std::string work = folder.mkdir("work");
  folder.write("work/test.in", kPath6);
  folder.write("work/team.out", kFromOneEnd);
  folder.write("work/judge.ans", "");
  RunOptions there;
  there.workDir = work;
  there.program = check;
  RunResult got = runChecker("", there, {"test.in", "team.out", "judge.ans"});
  EXPECT_EQ(got.err, "wrong answer depth 5 is above the std solution's 3\n");
  EXPECT_EQ(describeEnd(got), "exit 1");
  there.program = cmsChecker;
  got = runChecker("", there, {"test.in", "judge.ans", "team.out"});
  EXPECT_EQ(got.out, "0\n");
  EXPECT_EQ(got.err, "wrong answer: depth 5 is above the std solution's 3\n");
  EXPECT_EQ(describeEnd(got), "exit 0");
  // The baked flags, and flags given later overriding them.
  there.program = folder.path() + "/baked-check";
  got = runChecker("", there, {"test.in", "team.out", "judge.ans"});
  EXPECT_EQ(got.err, "wrong answer depth 5 is above the least depth 3\n");
  got = runChecker("", there, {"--score=ratio", "test.in", "team.out", "judge.ans"});
  EXPECT_EQ(got.err, "points 0.6 depth 5 is above the least depth 3\n");
  got = runChecker("", there, {"--accept=std", "test.in", "team.out", "judge.ans"});
  EXPECT_EQ(got.err, "wrong answer depth 5 is above the std solution's 3\n");
  // A judging file exported without the least depth leaves it out, and
  // says so when asked for it.
  there.program = check;
  got = runChecker("", there, {"--accept=optimal", "test.in", "team.out", "judge.ans"});
  EXPECT_EQ(got.err,
            "FAIL usage error: --accept=optimal is not in this build: export it with that flag "
            "(see checker --help)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
  // The validator, with its baked --max-n and the system's options.
  there.program = validator;
  got = runChecker(kPath6, there, {"--testset", "tests", "--group", "1"});
  EXPECT_EQ(describeEnd(got), "exit 0");
  got = runChecker("12\n", there, {});
  EXPECT_EQ(got.err, "FAIL invalid test: line 1: 12 vertices is above --max-n=10\n");
  EXPECT_EQ(describeEnd(got), "exit 3");

  // Byte for byte the normal build, on every case of the tables.
  std::vector<Case> cases = verdictCases();
  cases.push_back({"not a tree", {"3\n1 2\n2 1\n", "", kMiddleFirst, {}}, {}});
  cases.push_back({"no count", {"", "", kMiddleFirst, {}}, {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The least depth: the file exported for it.
    bool optimal = std::find(c.call.flags.begin(), c.call.flags.end(), "--accept=optimal") !=
                   c.call.flags.end();
    std::vector<std::pair<Iface, std::string>> builds = {{Iface::kTestlib, check},
                                                         {Iface::kCms, cmsChecker}};
    if (optimal) builds = {{Iface::kTestlib, folder.path() + "/baked-check"}};
    for (auto [iface, program] : builds) {
      Judged normal = judgeIn(iface, folder, c.call);
      Judged oneFile = judgeIn(iface, folder, c.call, program);
      EXPECT_EQ(oneFile.run.out, normal.run.out);
      EXPECT_EQ(oneFile.run.err, normal.run.err);
      EXPECT_EQ(oneFile.message, normal.message);
      EXPECT_EQ(describeEnd(oneFile.run), describeEnd(normal.run));
    }
  }
}

// Polygon and Codeforces compile a checker on Windows, with 64-bit and
// 32-bit compilers: the one file builds with MinGW-w64's g++ for both
// where it is installed, and where wine runs, the 64-bit build judges every
// case of the verdict table byte for byte as the normal build does.
TEST(Export, OneFileBuiltForWindows) {
  if (shell("command -v x86_64-w64-mingw32-g++ >/dev/null") != 0)
    GTEST_SKIP() << "MinGW-w64's g++ is not installed (Debian: g++-mingw-w64)";
  Folder folder;
  std::string script = std::string(CHECKER_SOURCE_DIR) + "/scripts/export-validators.sh";
  // With the least depth (--optimal changes no testlib line), for the
  // table's cases under --accept=optimal.
  ASSERT_EQ(shell("bash '" + script + "' --for=testlib --flags=--optimal '" + folder.path() +
                  "' >/dev/null"),
            0);
  std::string flags = " -std=c++17 -O2 -static -Wall -Wextra -Wpedantic -Werror ";
  std::string compile = "cd '" + folder.path() + "' && (x86_64-w64-mingw32-g++" + flags +
                        "check.cpp -o check.exe & x86_64-w64-mingw32-g++" + flags +
                        "validator.cpp -o validator.exe & ";
  if (shell("command -v i686-w64-mingw32-g++ >/dev/null") == 0)
    compile += "i686-w64-mingw32-g++" + flags + "check.cpp -o check32.exe & ";
  ASSERT_EQ(shell(compile + "wait) && test -f check.exe && test -f validator.exe"), 0);
  if (shell("command -v i686-w64-mingw32-g++ >/dev/null") == 0) {
    EXPECT_EQ(shell("test -f '" + folder.path() + "/check32.exe'"), 0);
  }

  std::string wine = shell("test -x /usr/lib/wine/wine64") == 0 ? "/usr/lib/wine/wine64" : "";
  if (wine.empty() && shell("command -v wine64 >/dev/null") == 0) wine = "wine64";
  setenv("WINEDEBUG", "-all", 1);
  if (wine.empty() || shell(wine + " cmd /c echo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "built for Windows; wine cannot run it here";
  std::string program = wine.find('/') == 0 ? wine : "/usr/bin/" + wine;
  std::string exe = folder.path() + "/check.exe";
  // A run under wine, again where wine itself lost its server (a client
  // that starts as the last one's server shuts down): what the program
  // wrote is then wine's, not the program's.
  auto underWine = [&program](const std::string& input, const std::vector<std::string>& args) {
    RunOptions options;
    options.program = program;
    RunResult run = runChecker(input, options, args);
    for (int again = 0; again < 2 && run.err.rfind("wine client error", 0) == 0; ++again)
      run = runChecker(input, options, args);
    return run;
  };
  // Every case, with the operands of testlib's call, under wine.
  Folder work;
  for (const Case& c : verdictCases()) {
    SCOPED_TRACE(c.name);
    Judged normal = judgeIn(Iface::kTestlib, work, c.call);
    std::string input = work.write("test.in", c.call.tree);
    std::string judge = work.write("judge.ans", c.call.judge);
    std::string team = work.write("team.out", c.call.team);
    std::vector<std::string> args = {exe};
    args.insert(args.end(), c.call.flags.begin(), c.call.flags.end());
    args.insert(args.end(), {input, team, judge});
    RunResult windows = underWine("", args);
    EXPECT_EQ(windows.out, normal.run.out);
    EXPECT_EQ(windows.err, normal.run.err);
    EXPECT_EQ(describeEnd(windows), describeEnd(normal.run));
  }
  // The validator: a test, valid and not.
  RunResult valid = underWine(kPath6, {folder.path() + "/validator.exe", "--group", "1"});
  EXPECT_EQ(describeEnd(valid), "exit 0");
  RunResult invalid = underWine("3\r\n1 2\n", {folder.path() + "/validator.exe"});
  EXPECT_EQ(invalid.err, "FAIL invalid test: line 1: a carriage return before the line feed\n");
  EXPECT_EQ(describeEnd(invalid), "exit 3");
}

}  // namespace
