// LemonLime's special judge (and LibreOJ's lemon interface):
// INPUT OUTPUT ANSWER FULL SCOREFILE MSGFILE. Exit 0 with a verdict: the
// score as whole points of FULL in SCOREFILE, the verdict line in MSGFILE.
// A judge fault exits nonzero with SCOREFILE left empty (a host that
// ignores the status tells the fault by the empty score) and its line in
// MSGFILE.
#include <cstdlib>

#include "interfaces/frame.h"

namespace lemon {

void begin(const Options& options, bool) {
  // Emptied first: no score is there until the verdict is.
  if (options.scoreFile != nullptr) writeJudgeFile(options.scoreFile, "");
  if (options.messageFile != nullptr) openFeedbackFile(options.messageFile);
}

[[noreturn]] void deliver(const Options& options, const Verdict& v) {
  // Partly correct stays partly correct: never the full score.
  writeJudgeFile(options.scoreFile, Text() << wholePoints(v.score, options.full) << "\n");
  finishFeedback(verdictLine(v) << "\n");
  std::exit(0);
}

}  // namespace lemon

extern const InterfaceSpec kLemonInterface = {
    "lemon",     "ITJNSM",     "the six operands INPUT OUTPUT ANSWER FULL SCOREFILE MSGFILE",
    kTakesScore, lemon::begin, lemon::deliver};
