// The command line: checker [OPTION]... [FILE], and, as a judge's checker,
// checker [OPTION]... with the operands of a judging interface.
#pragma once

#include "safe_text.h"

// Which solution an option names.
enum class Solution { kNone, kYour, kStd, kOptimal };

// The form of an answer: the checker's own input (the count, then the
// edges), the edges alone, or the edges' positions in the tree's file.
enum class AnswerFormat { kInput, kPairs, kIndices };

// What an answer's depth must not exceed to be accepted.
enum class Accept { kStd, kOptimal, kAnswer };

// The judging interface of a call with operands, each a judging system's
// way of calling a checker (see src/interfaces/): the problem package
// format's output validator, testlib's checker, CMS's, LemonLime's,
// Arbiter's, SYZOJ's, HustOJ's, QDUOJ's and DMOJ's coci checker.
enum class Interface { kPackage, kTestlib, kCms, kLemon, kArbiter, kSyzoj, kHustoj, kQduoj, kCoci };

// How an answer deeper than the bound is scored: not at all (a wrong
// answer), bound/depth, or 1 - (depth - bound)/K.
enum class ScoreRule { kNone, kRatio, kLinear };

struct Options {
  bool explain = false;              // --explain: the deepest chain of cuts of each solution
  bool optimal = false;              // --optimal: the least depth of any order
  Solution order = Solution::kNone;  // --order=std|optimal: write that order as an input
  Solution dot = Solution::kNone;    // --dot=your|std|optimal: draw that solution's cut levels
  bool json = false;                 // --json: the results as one JSON object
  const char* file = nullptr;        // the input file; null or "-" for standard input
  // --tree=FILE: the test's tree, against which the input is held as an
  // answer; null without it.
  const char* tree = nullptr;
  // With --tree, several answers (two or more) in one run: each measured as
  // FILE would be; none otherwise.
  char** answers = nullptr;
  int answerCount = 0;
  AnswerFormat answer = AnswerFormat::kInput;  // --answer=input|pairs|indices
  Accept accept = Accept::kStd;                // --accept=std|optimal|answer
  // Judging with the operands of an interface: file is the test's tree, the
  // team's answer comes from teamOutput (standard input when null), the
  // judge's answer from judgeAnswer; the package interface writes to
  // feedbackDir, testlib's also to reportFile when given.
  bool validator = false;
  Interface judgeInterface = Interface::kPackage;  // --interface=WHICH
  const char* teamOutput = nullptr;
  const char* judgeAnswer = nullptr;
  const char* feedbackDir = nullptr;
  const char* reportFile = nullptr;
  // LemonLime's operands: the full score, the score file, the message file.
  long long full = 0;
  const char* scoreFile = nullptr;
  const char* messageFile = nullptr;
  // --arbiter-file=PATH: Arbiter's score file.
  const char* arbiterFile = "/tmp/_eval.score";
  // testlib's dialects: --points=percent, --format-error=wa.
  bool pointsPercent = false;
  bool formatErrorAsWrong = false;
  // --score=ratio|linear:K, and --score-max=M as units of 10^-scoreMaxDecimals.
  ScoreRule score = ScoreRule::kNone;
  long long scoreK = 0;
  long long scoreMaxUnits = 1;
  int scoreMaxDecimals = 0;
  // --validate-input: check that file is a test in the exact format, with a
  // vertex count within --min-n..--max-n.
  bool validateInput = false;
  long long minN = 1;
  long long maxN = 2147483647;
};

// Parses the arguments. --help and --version print their text and end the
// process with status 0; a command line that cannot be used writes one
// "usage error: ..." line to standard error and ends it with status 2, or
// as the judging interface it names tells a fault of the judge's side.
Options parseOptions(int argc, char** argv);
