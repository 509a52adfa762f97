// The judging interfaces of LemonLime, Arbiter, SYZOJ, HustOJ, QDUOJ and
// DMOJ's coci checkers, and testlib's dialects: every verdict, partial
// score, judge-side fault and usage error, read as each system reads it
// (the status, the streams and the files), with each call made in the
// system's own operand order from another working directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "judging_fixtures.h"
#include "run_checker.h"

namespace {

enum class Judge { kLemon, kArbiter, kSyzoj, kHustoj, kQduoj, kCoci };
const Judge kJudges[] = {Judge::kLemon,  Judge::kArbiter, Judge::kSyzoj,
                         Judge::kHustoj, Judge::kQduoj,   Judge::kCoci};

const char* nameOf(Judge j) {
  switch (j) {
    case Judge::kLemon:
      return "lemon";
    case Judge::kArbiter:
      return "arbiter";
    case Judge::kSyzoj:
      return "syzoj";
    case Judge::kHustoj:
      return "hustoj";
    case Judge::kQduoj:
      return "qduoj";
    case Judge::kCoci:
      break;
  }
  return "coci";
}

// What a judging system reads after a call.
struct Seen {
  RunResult run;
  std::string scoreFile;    // lemon's SCOREFILE, arbiter's score file; "(none)" if absent
  std::string messageFile;  // lemon's MSGFILE; "(none)" if absent
};

const char kAbsent[] = "(none)";

// The files of one call, in a folder of their own; `tree`, `team` and
// `judge` are the texts (kAbsent: the file is not there).
struct Files {
  std::string tree = kPath6;
  std::string team = kMiddleFirst;
  std::string judge = kMiddleFirst;
};

// Calls the checker as the system does: its operands in its order (syzoj:
// none, the files by their fixed names in the working directory), the
// flags first (baked into the exported file), from the folder `work`. A
// score file left from an earlier run is there before the call.
Seen callAs(Judge j, const Folder& folder, const Files& files,
            const std::vector<std::string>& flags, const std::string& program = "") {
  std::string work = folder.mkdir("work");
  auto place = [&](const std::string& name, const std::string& text) {
    std::string path = work + "/" + name;
    std::remove(path.c_str());
    if (text != kAbsent) folder.write("work/" + name, text);
    return path;
  };
  bool syzoj = j == Judge::kSyzoj;
  std::string input = place(syzoj ? "input" : "test.in", files.tree);
  std::string team = place(syzoj ? "user_out" : "team.out", files.team);
  std::string judge = place(syzoj ? "answer" : "judge.ans", files.judge);
  std::string score = work + "/score.txt";
  std::string message = work + "/message.txt";
  folder.write("work/score.txt", "99\n");  // stale
  std::remove(message.c_str());
  std::vector<std::string> args = {std::string("--interface=") + nameOf(j)};
  if (j == Judge::kArbiter) args.push_back("--arbiter-file=" + score);
  args.insert(args.end(), flags.begin(), flags.end());
  std::vector<std::string> operands;
  switch (j) {
    case Judge::kLemon:
      operands = {input, team, judge, "10", score, message};
      break;
    case Judge::kArbiter:
    case Judge::kCoci:
      operands = {input, team, judge};
      break;
    case Judge::kHustoj:
      operands = {input, judge, team};
      break;
    case Judge::kQduoj:
      operands = {input, team};
      break;
    case Judge::kSyzoj:
      break;
  }
  args.insert(args.end(), operands.begin(), operands.end());
  RunOptions options;
  options.workDir = work;
  options.program = program;
  Seen seen{runChecker("", options, args), kAbsent, kAbsent};
  if (access(score.c_str(), F_OK) == 0) seen.scoreFile = folder.read("work/score.txt");
  if (access(message.c_str(), F_OK) == 0) seen.messageFile = folder.read("work/message.txt");
  if (j != Judge::kLemon && j != Judge::kArbiter && seen.scoreFile == "99\n")
    seen.scoreFile = kAbsent;  // not theirs to touch
  return seen;
}

// A verdict: the team's output, the flags, CMS's verdict line, and how each
// system scores it.
struct VerdictCase {
  std::string name;
  std::string team;
  std::vector<std::string> flags;
  std::string line;     // the verdict line
  std::string lemon;    // whole points of 10
  std::string arbiter;  // out of 10
  std::string syzoj;    // out of 100
  int exit;             // hustoj and qduoj: 0 accepted, 1 otherwise
  int cociExit;
  std::string cociOut;
  std::string cociErr;
};

const std::string kNotEdge = "6\n1 3\n2 3\n3 4\n4 5\n5 6\n";
const std::string kNotEdgeWhat = "edge 1 (1 3) is not an edge of the tree";
const std::string kMalformedWhat = "edge 2 of 5: second vertex missing (found 'x')";

const std::vector<VerdictCase>& verdictCases() {
  static const std::vector<VerdictCase> cases = {
      {"accepted",
       kMiddleFirst,
       {},
       "accepted: depth 3, the std solution's 3",
       "10",
       "10",
       "100",
       0,
       0,
       "accepted: depth 3 <= bound 3 (std)",
       ""},
      {"ratio",
       kFromOneEnd,
       {"--score=ratio"},
       "partially accepted: depth 5 is above the std solution's 3",
       "6",
       "6",
       "60",
       1,
       7,
       "partial: depth 5 > bound 3 (std)",
       "partial 3/5\n"},
      {"linear",
       kFromOneEnd,
       {"--score=linear:4"},
       "partially accepted: depth 5 is above the std solution's 3",
       "5",
       "5",
       "50",
       1,
       7,
       "partial: depth 5 > bound 3 (std)",
       "partial 1/2\n"},
      {"linear, 1/7 of a point",
       kFromOneEnd,
       {"--score=linear:7", "--accept=optimal"},
       "partially accepted: depth 5 is above the least depth 3",
       "7",
       "7",
       "71.4285714286",
       1,
       7,
       "partial: depth 5 > bound 3 (optimal)",
       "partial 5/7\n"},
      {"wrong",
       kFromOneEnd,
       {},
       "wrong answer: depth 5 is above the std solution's 3",
       "0",
       "0",
       "0",
       1,
       1,
       "wrong answer: depth 5 > bound 3 (std)",
       ""},
      {"score 0",
       kFromOneEnd,
       {"--score=linear:2"},
       "wrong answer: depth 5 is above the std solution's 3",
       "0",
       "0",
       "0",
       1,
       1,
       "wrong answer: depth 5 > bound 3 (std)",
       ""},
      {"judge's answer as bound",
       kFromOneEnd,
       {"--accept=answer", "--score=ratio"},
       "partially accepted: depth 5 is above the judge's answer's 3",
       "6",
       "6",
       "60",
       1,
       7,
       "partial: depth 5 > bound 3 (answer)",
       "partial 3/5\n"},
      {"not an edge",
       kNotEdge,
       {},
       "wrong answer: " + kNotEdgeWhat,
       "0",
       "0",
       "0",
       1,
       1,
       "wrong answer: " + kNotEdgeWhat,
       ""},
      {"malformed",
       "6\n1 2\n3 x\n",
       {},
       "wrong answer: invalid input: " + kMalformedWhat,
       "0",
       "0",
       "0",
       1,
       2,
       "wrong output format: " + kMalformedWhat,
       ""},
  };
  return cases;
}

bool takes(Judge j, const std::vector<std::string>& flags) {
  for (const std::string& f : flags) {
    if (f.rfind("--score", 0) == 0 && (j == Judge::kHustoj || j == Judge::kQduoj)) return false;
    if (f == "--accept=answer" && j == Judge::kQduoj) return false;
  }
  return true;
}

}  // namespace

// Every verdict in every system: the verdict line is CMS's, and each system
// gets the score on its own scale.
TEST(Judges, EveryVerdict) {
  Folder folder;
  for (const VerdictCase& c : verdictCases()) {
    Files files;
    files.team = c.team;
    // The verdict line is CMS's for the same case.
    {
      std::string in = folder.write("cms.in", files.tree);
      std::string team = folder.write("cms.team", c.team);
      std::string judge = folder.write("cms.judge", files.judge);
      std::vector<std::string> args = {"--interface=cms"};
      args.insert(args.end(), c.flags.begin(), c.flags.end());
      args.insert(args.end(), {in, judge, team});
      EXPECT_EQ(runChecker("", {}, args).err, c.line + "\n") << c.name;
    }
    for (Judge j : kJudges) {
      if (!takes(j, c.flags)) continue;
      SCOPED_TRACE(c.name + " in " + nameOf(j));
      Seen got = callAs(j, folder, files, c.flags);
      std::string line = c.line + "\n";
      switch (j) {
        case Judge::kLemon:
          EXPECT_EQ(describeEnd(got.run), "exit 0");
          EXPECT_EQ(got.scoreFile, c.lemon + "\n");
          EXPECT_EQ(got.messageFile, line);
          EXPECT_EQ(got.run.out + got.run.err, "");
          break;
        case Judge::kArbiter:
          EXPECT_EQ(describeEnd(got.run), "exit 0");
          EXPECT_EQ(got.scoreFile, line + c.arbiter + "\n");
          EXPECT_EQ(got.run.out + got.run.err, "");
          break;
        case Judge::kSyzoj:
          EXPECT_EQ(describeEnd(got.run), "exit 0");
          EXPECT_EQ(got.run.out, c.syzoj + "\n");
          EXPECT_EQ(got.run.err, line);
          break;
        case Judge::kHustoj:
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.exit));
          EXPECT_EQ(got.run.out, line);
          EXPECT_EQ(got.run.err, line);
          break;
        case Judge::kQduoj:
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.exit));
          EXPECT_EQ(got.run.out, "");
          EXPECT_EQ(got.run.err, line);
          break;
        case Judge::kCoci:
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.cociExit));
          EXPECT_EQ(got.run.out, c.cociOut + "\n");
          EXPECT_EQ(got.run.err, c.cociErr);
          break;
      }
      if (j != Judge::kLemon && j != Judge::kArbiter) {
        EXPECT_EQ(got.scoreFile, kAbsent);
      }
    }
  }
}

// LemonLime's whole points: FULL times the score rounded down.
TEST(Judges, LemonWholePoints) {
  Folder folder;
  Files files;
  files.team = kFromOneEnd;  // depth 5 against 3
  struct {
    std::string full;
    std::string flags;
    std::string score;
  } cases[] = {{"1", "--score=ratio", "0"},
               {"100", "--score=ratio", "60"},
               {"1000000000", "--score=ratio", "600000000"},
               {"3", "--score=linear:1000", "2"},  // 2.994
               {"7", "--score=linear:7", "5"},
               {"100", "--score=linear:3", "33"}};
  for (const auto& c : cases) {
    std::string work = folder.mkdir("work");
    std::string in = folder.write("work/in", files.tree);
    std::string team = folder.write("work/team", files.team);
    RunResult got = runChecker(
        "", {},
        {"--interface=lemon", c.flags, in, team, in, c.full, work + "/score", work + "/message"});
    EXPECT_EQ(describeEnd(got), "exit 0");
    EXPECT_EQ(folder.read("work/score"), c.score + "\n") << c.full << " " << c.flags;
  }
}

// The judge's side at fault: the tree or the judge's answer missing or not
// a tree, the team's output unreadable, a usage error. Never a verdict on
// the team, and each system told as it can be.
TEST(Judges, JudgeSideFaults) {
  Folder folder;
  const std::string path = folder.path() + "/work/";
  struct {
    std::string name;
    Files files;
    std::vector<std::string> flags;
    std::string line;
    int status;  // today's status, kept where a system reads any nonzero one
  } cases[] = {
      {"no tree",
       {kAbsent, kMiddleFirst, kMiddleFirst},
       {},
       "error: cannot read %s (No such file or directory)",
       3},
      {"tree with a cycle",
       {"6\n1 2\n2 3\n3 1\n4 5\n5 6\n", kMiddleFirst, kMiddleFirst},
       {},
       "invalid tree file %s: not a tree",
       2},
      {"tree without its count",
       {"", kMiddleFirst, kMiddleFirst},
       {},
       "invalid tree file %s: vertex count missing (found end of input)",
       2},
      {"no team output",
       {kPath6, kAbsent, kMiddleFirst},
       {},
       "error: cannot read %t (No such file or directory)",
       3},
      {"judge's answer malformed",
       {kPath6, kMiddleFirst, "6\n1 2\n"},
       {"--accept=answer"},
       "invalid judge answer %j: edge 2 of 5: first vertex missing (found end of input)",
       2},
      {"usage error",
       {},
       {"--bogus"},
       "usage error: unknown or ambiguous option '--bogus' (see checker --help)",
       2},
  };
  for (const auto& c : cases) {
    for (Judge j : kJudges) {
      if (!takes(j, c.flags)) continue;
      SCOPED_TRACE(c.name + " in " + nameOf(j));
      bool syzoj = j == Judge::kSyzoj;
      std::string line = c.line;
      for (auto [mark, file] : {std::pair<std::string, std::string>{"%s", "test.in"},
                                {"%t", "team.out"},
                                {"%j", "judge.ans"}}) {
        std::size_t at = line.find(mark);
        if (at == std::string::npos) continue;
        std::string shown = syzoj ? (file == "test.in"    ? "input"
                                     : file == "team.out" ? "user_out"
                                                          : "answer")
                                  : path + file;
        line.replace(at, 2, shown);
      }
      Seen got = callAs(j, folder, c.files, c.flags);
      switch (j) {
        case Judge::kLemon:
          // A nonzero status, and an empty score where a host ignores it.
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.status));
          EXPECT_EQ(got.scoreFile, "");
          EXPECT_EQ(got.messageFile, line + "\n");
          EXPECT_EQ(got.run.err, line + "\n");
          EXPECT_EQ(got.run.out, "");
          break;
        case Judge::kArbiter:
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(c.status));
          EXPECT_EQ(got.scoreFile, kAbsent);  // the stale one removed
          EXPECT_EQ(got.run.err, line + "\n");
          EXPECT_EQ(got.run.out, "");
          break;
        case Judge::kSyzoj:
        case Judge::kCoci:
          EXPECT_EQ(describeEnd(got.run), "exit " + std::to_string(syzoj ? c.status : 3));
          EXPECT_EQ(got.run.err, line + "\n");
          EXPECT_EQ(got.run.out, "");
          break;
        case Judge::kHustoj:
          EXPECT_EQ(describeEnd(got.run), "exit 3");
          EXPECT_EQ(got.run.err, "FAIL " + line + "\n");
          EXPECT_EQ(got.run.out, "FAIL " + line + "\n");
          break;
        case Judge::kQduoj:
          EXPECT_EQ(describeEnd(got.run), "exit 255");
          EXPECT_EQ(got.run.err, line + "\n");
          EXPECT_EQ(got.run.out, "");
          break;
      }
    }
  }
}

TEST(Judges, UsageErrors) {
  struct {
    std::vector<std::string> args;
    std::string line;
    int status;
  } cases[] = {
      {{"--interface=lemon", "a", "b", "c", "10", "s"},
       "--interface=lemon needs the six operands INPUT OUTPUT ANSWER FULL SCOREFILE MSGFILE",
       2},
      {{"--interface=syzoj", "a"}, "--interface=syzoj takes no operands", 2},
      {{"--interface=qduoj", "a", "b", "c"},
       "--interface=qduoj needs the two operands INPUT OUTPUT",
       255},
      {{"--interface=hustoj", "a", "b"},
       "--interface=hustoj needs the three operands INPUT ANSWER OUTPUT",
       3},
      {{"--interface=coci", "--score-max=2", "--score=ratio", "a", "b", "c"},
       "--score-max cannot be combined with --interface=coci",
       3},
      {{"--interface=hustoj", "--score=ratio", "a", "b", "c"},
       "--score cannot be combined with --interface=hustoj",
       3},
      {{"--interface=qduoj", "--score=linear:3", "a", "b"},
       "--score cannot be combined with --interface=qduoj",
       255},
      {{"--interface=qduoj", "--accept=answer", "a", "b"},
       "--accept=answer cannot be combined with --interface=qduoj",
       255},
      {{"--interface=lemon", "--points=percent", "a", "b", "c", "1", "s", "m"},
       "--points cannot be combined with --interface=lemon",
       2},
      {{"--interface=testlib", "--arbiter-file=x", "a", "b", "c"},
       "--arbiter-file cannot be combined with --interface=testlib",
       3},
      {{"--arbiter-file=x", "a"}, "--arbiter-file needs --interface=arbiter", 2},
      {{"--format-error=wa", "a"}, "--format-error needs --interface=testlib", 2},
      {{"--interface=arbiter", "--validate-input"},
       "--validate-input cannot be combined with --interface=arbiter",
       2},
      {{"--interface=syzoj", "--explain"},
       "--explain cannot be combined with --interface=syzoj",
       2},
  };
  Folder folder;
  for (const auto& c : cases) {
    RunResult got = runChecker("", {}, c.args);
    std::string prefix =
        c.args[0] == "--interface=hustoj" || c.args[0] == "--interface=testlib" ? "FAIL " : "";
    std::string line = prefix + "usage error: " + c.line + " (see checker --help)\n";
    EXPECT_EQ(got.err, line) << c.args[0];
    // HustOJ shows standard output, so the line goes there too.
    EXPECT_EQ(got.out, c.args[0] == "--interface=hustoj" ? line : "") << c.args[0];
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status)) << c.args[0];
  }
  // FULL: a whole number from 1 to 10^9 in plain digits.
  std::string in = folder.write("in", kPath6);
  for (std::string full : {"0", "1000000001", "+5", "1e3", "", "10 "}) {
    RunResult got = runChecker("", {},
                               {"--interface=lemon", in, in, in, full, folder.path() + "/score",
                                folder.path() + "/message"});
    std::string line = "usage error: FULL takes a whole number from 1 to 1000000000, not '" + full +
                       "' (see checker --help)\n";
    EXPECT_EQ(got.err, line);
    EXPECT_EQ(describeEnd(got), "exit 2");
    EXPECT_EQ(folder.read("score"), "");
    EXPECT_EQ(folder.read("message"), line);
  }
}

// testlib's dialects: points as a percentage, malformed output as a wrong
// answer.
TEST(Judges, TestlibDialects) {
  Folder folder;
  std::string in = folder.write("in", kPath6);
  std::string deep = folder.write("deep", kFromOneEnd);
  std::string malformed = folder.write("malformed", "6\n1 2\n3 x\n");
  struct {
    std::vector<std::string> args;
    std::string err;
    int status;
  } cases[] = {
      {{"--points=percent", "--score=ratio", in, deep, in},
       "points 60 depth 5 is above the std solution's 3\n",
       7},
      {{"--points=percent", "--score=linear:7", in, deep, in},
       "points 71.4285714286 depth 5 is above the std solution's 3\n",
       7},
      {{"--points=fraction", "--score=linear:7", in, deep, in},
       "points 0.7142857143 depth 5 is above the std solution's 3\n",
       7},
      {{"--format-error=wa", in, malformed, in}, "wrong answer " + kMalformedWhat + "\n", 1},
      {{"--format-error=pe", in, malformed, in}, "wrong output format " + kMalformedWhat + "\n", 2},
      {{"--format-error=wa", in, deep, in},
       "wrong answer depth 5 is above the std solution's 3\n",
       1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--interface=testlib"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult got = runChecker("", {}, args);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(describeEnd(got), "exit " + std::to_string(c.status));
  }
}

namespace {

int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string kScript = std::string(CHECKER_SOURCE_DIR) + "/scripts/export-validators.sh";

// Exports the checker for a system into dir; false when the script fails.
bool exportFor(const std::string& target, const std::string& dir, const std::string& flags = "") {
  return shell("bash '" + kScript + "' --for=" + target +
               (flags.empty() ? "" : " --flags='" + flags + "'") + " '" + dir + "' >/dev/null") ==
         0;
}

// Whether the compiler line builds a trivial program here (a 32-bit form
// needs its libraries).
bool lineWorks(const std::string& line, const Folder& folder) {
  std::string source = folder.write(
      "probe.cpp", "#include <vector>\nint main() { std::vector<int> v(3); return v[0]; }\n");
  return shell(line + " '" + source + "' -o '" + folder.path() + "/probe' 2>/dev/null") == 0;
}

// Every case of the tables, called on `program` (an exported build) and on
// this build, seen alike by the system.
void expectAlike(Judge j, const Folder& folder, const std::string& program) {
  std::vector<std::pair<Files, std::vector<std::string>>> calls;
  for (const VerdictCase& c : verdictCases()) {
    // The least depth is not in a build that was not exported for it.
    bool optimal = false;
    for (const std::string& f : c.flags)
      optimal = optimal || f == "--accept=optimal";
    if (optimal || !takes(j, c.flags)) continue;
    Files files;
    files.team = c.team;
    calls.push_back({files, c.flags});
  }
  calls.push_back({{kAbsent, kMiddleFirst, kMiddleFirst}, {}});
  calls.push_back({{"6\n1 2\n2 3\n3 1\n4 5\n5 6\n", kMiddleFirst, kMiddleFirst}, {}});
  calls.push_back({{kPath6, kAbsent, kMiddleFirst}, {}});
  calls.push_back({{kPath6, kMiddleFirst, kMiddleFirst}, {"--bogus"}});
  std::mt19937 rng(31);
  for (int n : {1, 2, 7, 40, 300}) {
    Tree tree = makeShape(kAllShapes[n % kAllShapes.size()], n, rng);
    Files files{formatTree(tree), formatTree(randomAnswer(tree, rng)),
                formatTree(randomAnswer(tree, rng))};
    calls.push_back({files, {}});
  }
  for (const auto& [files, flags] : calls) {
    Seen normal = callAs(j, folder, files, flags);
    Seen exported = callAs(j, folder, files, flags, program);
    std::string what = std::string(nameOf(j)) + ": " + files.team.substr(0, 20);
    EXPECT_EQ(exported.run.out, normal.run.out) << what;
    EXPECT_EQ(exported.run.err, normal.run.err) << what;
    EXPECT_EQ(describeEnd(exported.run), describeEnd(normal.run)) << what;
    EXPECT_EQ(exported.scoreFile, normal.scoreFile) << what;
    EXPECT_EQ(exported.messageFile, normal.messageFile) << what;
  }
}

}  // namespace

// Each system's file from the export script, compiled with the system's
// own compiler line (the 32-bit forms where the toolchain has them), and
// byte for byte this build on the tables and on random trees. LemonLime
// and Arbiter take the static programs the script builds.
TEST(JudgesExport, LemonStaticProgram) {
  Folder folder;
  ASSERT_TRUE(exportFor("lemon", folder.path() + "/lemon"));
  ASSERT_EQ(access((folder.path() + "/lemon/checker.cpp").c_str(), F_OK), 0);
  expectAlike(Judge::kLemon, folder, folder.path() + "/lemon/checker");
}

TEST(JudgesExport, ArbiterStaticProgram) {
  Folder folder;
  // Named for the problem: PROBLEM_e.
  ASSERT_EQ(shell("bash '" + kScript + "' --for=arbiter --name=tree '" + folder.path() +
                  "/arbiter' >/dev/null"),
            0);
  ASSERT_EQ(access((folder.path() + "/arbiter/checker.cpp").c_str(), F_OK), 0);
  expectAlike(Judge::kArbiter, folder, folder.path() + "/arbiter/tree_e");
}

// SYZOJ's cpp17 line, and its -mx32 form where the toolchain has it.
TEST(JudgesExport, SyzojSource) {
  Folder folder;
  ASSERT_TRUE(exportFor("syzoj", folder.path() + "/syzoj"));
  std::string at = "cd '" + folder.path() + "/syzoj' && ";
  ASSERT_EQ(shell(at + "g++ -std=c++17 -O2 spj_cpp17.cpp -o spj"), 0);
  if (lineWorks("g++ -std=c++17 -O2 -mx32", folder)) {
    EXPECT_EQ(shell(at + "g++ -std=c++17 -O0 -mx32 -c spj_cpp17.cpp -o x32.o"), 0);
  } else {
    std::printf("note: this toolchain builds no -mx32 programs (Debian: g++-multilib)\n");
  }
  expectAlike(Judge::kSyzoj, folder, folder.path() + "/syzoj/spj");
}

// HustOJ's g++ with no -std.
TEST(JudgesExport, HustojSource) {
  Folder folder;
  ASSERT_TRUE(exportFor("hustoj", folder.path() + "/hustoj"));
  ASSERT_EQ(shell("cd '" + folder.path() + "/hustoj' && g++ -O2 spj.cc -o spj"), 0);
  expectAlike(Judge::kHustoj, folder, folder.path() + "/hustoj/spj");
  // The file frames HustOJ's interface alone: another is a usage error,
  // told as HustOJ's judge fault.
  RunOptions options;
  options.program = folder.path() + "/hustoj/spj";
  RunResult got = runChecker("", options, {"--interface=cms", "a", "b", "c"});
  std::string line =
      "FAIL usage error: --interface=cms is not in this build (see checker --help)\n";
  EXPECT_EQ(got.err, line);
  EXPECT_EQ(got.out, line);
  EXPECT_EQ(describeEnd(got), "exit 3");
}

// DMOJ's CPP17 and CPP20.
TEST(JudgesExport, CociSource) {
  Folder folder;
  ASSERT_TRUE(exportFor("coci", folder.path() + "/coci"));
  ASSERT_EQ(shell("cd '" + folder.path() +
                  "/coci' && g++ -std=c++17 -O2 checker.cpp -o checker && g++ -std=c++20 "
                  "-fsyntax-only -Wall -Wextra -Werror checker.cpp"),
            0);
  expectAlike(Judge::kCoci, folder, folder.path() + "/coci/checker");
}

// The package format's output validator as one source (LibreOJ's domjudge
// interface takes a source, not a folder).
TEST(JudgesExport, PackageOneFile) {
  Folder folder;
  ASSERT_EQ(shell("bash '" + kScript + "' --for=package --one-file '" + folder.path() +
                  "/one' >/dev/null && cd '" + folder.path() +
                  "/one' && g++ -std=c++17 -O2 checker.cpp -o checker"),
            0);
  std::string feedback = folder.mkdir("feedback");
  std::string in = folder.write("in", kPath6);
  for (const std::string& team : {kMiddleFirst, kFromOneEnd, kNotEdge}) {
    RunOptions normal;
    RunResult expected = runChecker(team, normal, {in, in, feedback, "--score=ratio"});
    std::string message = folder.read("feedback/judgemessage.txt");
    std::string score = folder.read("feedback/score.txt");
    std::remove((feedback + "/score.txt").c_str());
    RunOptions one;
    one.program = folder.path() + "/one/checker";
    RunResult got = runChecker(team, one, {in, in, feedback, "--score=ratio"});
    EXPECT_EQ(describeEnd(got), describeEnd(expected));
    EXPECT_EQ(folder.read("feedback/judgemessage.txt"), message);
    EXPECT_EQ(folder.read("feedback/score.txt"), score);
    std::remove((feedback + "/score.txt").c_str());
  }
}

// SYZOJ starts its special judge with no arguments at all: the exported
// file, its flags baked in, judges the files in the working directory when
// started with an empty argv.
TEST(JudgesExport, SyzojStartedWithoutArguments) {
  Folder folder;
  ASSERT_TRUE(exportFor("syzoj", folder.path() + "/syzoj", "--score=ratio"));
  ASSERT_EQ(shell("cd '" + folder.path() + "' && g++ -std=c++17 -O2 syzoj/spj_cpp17.cpp -o spj"),
            0);
  std::string work = folder.mkdir("work");
  folder.write("work/input", kPath6);
  folder.write("work/user_out", kFromOneEnd);
  folder.write("work/answer", "");
  folder.write("work/code", "int main() {}\n");
  RunOptions options;
  options.workDir = work;
  options.program = BARE_START_PATH;
  RunResult got = runChecker("", options, {folder.path() + "/spj"});
  EXPECT_EQ(got.out, "60\n");
  EXPECT_EQ(got.err, "partially accepted: depth 5 is above the std solution's 3\n");
  EXPECT_EQ(describeEnd(got), "exit 0");
  // A judge fault: nothing on standard output.
  std::remove((work + "/input").c_str());
  got = runChecker("", options, {folder.path() + "/spj"});
  EXPECT_EQ(got.out, "");
  EXPECT_EQ(got.err, "error: cannot read input (No such file or directory)\n");
  EXPECT_EQ(describeEnd(got), "exit 3");
}

// QDUOJ's file, compiled with QDUOJ's line and run under its whitelist of
// system calls, judges every case and random trees up to 10^6 vertices as
// this build does.
TEST(JudgesExport, QduojUnderItsWhitelist) {
  if (std::string(WHITELIST_RUN_PATH).empty()) {
    // CI requires it.
    if (std::getenv("CHECKER_REQUIRE_SECCOMP") != nullptr)
      FAIL() << "libseccomp is not installed (Debian: libseccomp-dev)";
    GTEST_SKIP() << "libseccomp is not installed (Debian: libseccomp-dev)";
  }
  Folder folder;
  ASSERT_TRUE(exportFor("qduoj", folder.path() + "/qduoj"));
  ASSERT_EQ(shell("cd '" + folder.path() +
                  "/qduoj' && g++ -DONLINE_JUDGE -O2 -w -fmax-errors=3 -std=c++20 checker.cpp "
                  "-lm -o checker"),
            0);
  // Started by the whitelist's launcher, which then runs the checker.
  std::string launcher =
      folder.write("launch.sh", "#!/bin/sh\nexec '" + std::string(WHITELIST_RUN_PATH) + "' '" +
                                    folder.path() + "/qduoj/checker' \"$@\"\n");
  shell("chmod +x '" + launcher + "'");
  expectAlike(Judge::kQduoj, folder, launcher);
  // A large tree: the arrays that grow with it come from malloc alone.
  std::mt19937 rng(7);
  for (int n : {300000, 1000000}) {
    Tree tree = makeShape(n == 1000000 ? Shape::kRandom : Shape::kPath, n, rng);
    Files files{formatTree(tree), formatTree(randomAnswer(tree, rng)), ""};
    Seen normal = callAs(Judge::kQduoj, folder, files, {});
    Seen whitelisted = callAs(Judge::kQduoj, folder, files, {}, launcher);
    EXPECT_EQ(whitelisted.run.err, normal.run.err) << n;
    EXPECT_EQ(describeEnd(whitelisted.run), describeEnd(normal.run)) << n;
  }
  // The launcher does kill a build that makes other calls: this one's CMS
  // interface grows its arrays with mremap at this size.
  if (!kSanitized) {
    Tree tree = makeShape(Shape::kRandom, 1000000, rng);
    std::string in = folder.write("big.in", formatTree(tree));
    RunOptions options;
    options.program = WHITELIST_RUN_PATH;
    RunResult got = runChecker("", options, {CHECKER_PATH, "--interface=cms", in, in, in});
    EXPECT_EQ(describeEnd(got), "signal 31");
  }
}

// testlib's one file compiles and runs alike with every standard from
// C++14 on, GNU or not, with g++ and clang++, as the hosts compile it
// (Luogu: -fno-asm -std=c++14; Universal OJ: no -std, GCC 9's gnu++14),
// and in 32 bits where the toolchain has them. Its input validator, which
// leaves out all but validating, compiles cleanly with each too.
TEST(JudgesExport, TestlibFileWithEveryStandard) {
  Folder folder;
  ASSERT_TRUE(exportFor("testlib", folder.path() + "/testlib", "--score=ratio"));
  // Built and run with each standard; the GNU variants, which differ in
  // extensions only, compiled alone.
  std::vector<std::string> lines;
  std::string commands;
  for (const char* compiler : {"g++", "clang++"}) {
    if (shell(std::string("command -v ") + compiler + " >/dev/null") != 0) continue;
    std::string warnings = " -fno-asm -Wall -Wextra -Wpedantic -Werror testlib/check.cpp";
    for (const char* standard : {"c++14", "c++17", "c++20"}) {
      lines.push_back(std::string(compiler) + " -std=" + standard + " -O0");
      commands += lines.back() + warnings + " -o check" + std::to_string(lines.size() - 1) + " && ";
      commands += std::string(compiler) + " -std=gnu" + (standard + 1) + " -fsyntax-only" +
                  warnings + " testlib/validator.cpp && ";
    }
  }
  ASSERT_EQ(shell("cd '" + folder.path() + "' && " + commands + "true"), 0);
  if (lineWorks("g++ -m32", folder)) {
    EXPECT_EQ(
        shell(
            "cd '" + folder.path() +
            "' && g++ -std=c++17 -O0 -m32 -Wall -Wextra -Werror -c testlib/check.cpp -o check32.o"),
        0);
  } else {
    std::printf("note: this toolchain builds no -m32 programs (Debian: g++-multilib)\n");
  }
  std::string in = folder.write("in", kPath6);
  std::vector<std::string> teams = {kMiddleFirst, kFromOneEnd, kNotEdge, "6\n1 2\n3 x\n"};
  for (const std::string& team : teams) {
    std::string out = folder.write("team", team);
    RunResult normal = runChecker("", {}, {"--interface=testlib", "--score=ratio", in, out, in});
    for (std::size_t k = 0; k < lines.size(); ++k) {
      RunOptions options;
      options.program = folder.path() + "/check" + std::to_string(k);
      RunResult got = runChecker("", options, {in, out, in});
      EXPECT_EQ(got.err, normal.err) << lines[k];
      EXPECT_EQ(describeEnd(got), describeEnd(normal)) << lines[k];
    }
  }
}

// A test's tree must begin with its vertex count: a tree file without one
// is the tree file's fault, never a tree of 0 vertices that every answer
// misses.
TEST(Judges, TreeFileBeginsWithItsCount) {
  Folder folder;
  std::string answer = folder.write("answer", kMiddleFirst);
  struct {
    std::string text;
    std::string found;
  } cases[] = {{"", "end of input"}, {"\n\n", "end of input"}, {"x\n1 2\n", "'x'"}};
  for (const auto& c : cases) {
    std::string tree = folder.write("tree", c.text);
    RunResult got = runChecker("", {}, {"--tree=" + tree, answer});
    EXPECT_EQ(got.err,
              "invalid tree file " + tree + ": vertex count missing (found " + c.found + ")\n");
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(describeEnd(got), "exit 2");
  }
}
