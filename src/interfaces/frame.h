// The judging interfaces: how each judging system calls the checker and
// reads what it says. The verdict on an answer is found once (judge.cpp);
// an interface only frames it: which operands it takes, where the verdict
// line and the score go, how a score is written and how a fault ends the
// run. Each interface lives in a file of its own beside this one, and the
// table in interfaces.cpp lists them.
#pragma once

#include "failure.h"
#include "options.h"
#include "score.h"
#include "text.h"

// The verdict on the team's answer.
struct Verdict {
  enum Outcome { kAccepted, kPartial, kWrong } outcome;
  Text report;             // the report lines, each with its line break
  Text what;               // "depth D, BOUND", "depth D is above BOUND" or the fault
  bool fault = false;      // a fault of the team's output
  bool malformed = false;  // that fault: malformed text
  Score score{0, 1};       // exact, from 0 to 1
  int depth = 0;           // the answer's depth and the bound, when no fault
  int bound = 0;
  const char* boundName = "";  // "std", "optimal" or "answer"
};

// What an interface's options and operands may be; bits of
// InterfaceSpec::takes.
enum InterfaceTakes : unsigned {
  kTakesScore = 1,          // --score
  kTakesScoreMax = 2,       // --score-max
  kTakesValidateInput = 4,  // --validate-input with this interface
  kTakesPoints = 8,         // --points
  kTakesFormatError = 16,   // --format-error
  kTakesArbiterFile = 32,   // --arbiter-file
};

struct InterfaceSpec {
  const char* name;
  // The operands in their order, a letter each: I the test's tree, T the
  // team's output, J the judge's answer, F the feedback folder, R a report
  // file (may be left out, as the last), N the full score, S the score
  // file, M the message file. Empty: none at all (the files have fixed
  // names). Without T, the team's output is standard input.
  const char* operands;
  const char* operandsShown;  // for messages: "the three operands INPUT ..."
  unsigned takes;
  // Before anything is read: opens the judge's files and frames failures.
  // With `frameOnly` (a command line that cannot be used, or a run that
  // gives no verdict), the operands may be missing, and only what tells the
  // judge of a fault is done.
  void (*begin)(const Options& options, bool frameOnly);
  // Ends the run with the verdict (never returns).
  void (*deliver)(const Options& options, const Verdict& v);
};

// The interfaces, in the order of the Interface enumeration.
const InterfaceSpec& interfaceSpec(Interface which);
int interfaceCount();
// The interface of that name, or -1.
int interfaceNamed(const char* name);
// "package, testlib, ... or coci", for messages.
const char* interfaceNames();

// The one-line verdict as CMS's message tells it: "accepted: depth D,
// BOUND", "partially accepted: depth D is above BOUND" or "wrong answer:
// ..." (with "invalid input: " before a malformed answer's fault).
Text verdictLine(const Verdict& v);

// Writes text to a file of the judge's, created or emptied; a file that
// cannot be written is a judge error.
void writeJudgeFile(const char* path, const Text& text);

// Opens a file of the judge's for writing, created or emptied, as the file
// that a failing run's line goes to (feedbackFd).
void openFeedbackFile(const char* path);

// Writes text to the feedback file and closes it.
void finishFeedback(const Text& text);

// Writes text to standard output, or fails with "cannot write the score".
void writeScoreOut(const Text& text);

// Writes text to standard error.
void writeErr(const Text& text);

// floor(score * full), below full unless the score is 1.
long long wholePoints(Score score, long long full);
