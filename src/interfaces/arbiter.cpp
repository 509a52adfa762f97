// Arbiter's special judge: INPUT OUTPUT ANSWER. The verdict line and the
// score out of 10 in the score file (/tmp/_eval.score, or --arbiter-file),
// exit 0. A judge fault leaves no score file: one left from an earlier run
// is removed first, so that it is never read for this one.
#include <unistd.h>

#include <cstdlib>

#include "interfaces/frame.h"

namespace arbiter {

const char* scoreFile = nullptr;

void removeScoreFile() {
  if (scoreFile != nullptr) ::unlink(scoreFile);
}

void begin(const Options& options, bool) {
  scoreFile = options.arbiterFile;
  removeScoreFile();
  frameFailures({"", 0, false, removeScoreFile});
}

[[noreturn]] void deliver(const Options& options, const Verdict& v) {
  writeJudgeFile(options.arbiterFile, verdictLine(v) << "\n" << wholePoints(v.score, 10) << "\n");
  std::exit(0);
}

}  // namespace arbiter

extern const InterfaceSpec kArbiterInterface = {"arbiter",
                                                "ITJ",
                                                "the three operands INPUT OUTPUT ANSWER",
                                                kTakesScore | kTakesArbiterFile,
                                                arbiter::begin,
                                                arbiter::deliver};
