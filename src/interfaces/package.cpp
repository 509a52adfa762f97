// The problem package format's output validator (DOMjudge, Kattis):
// INPUT JUDGE_ANSWER FEEDBACK_DIR, the team's output on standard input; the
// report and the verdict in FEEDBACK_DIR/judgemessage.txt, a score in
// FEEDBACK_DIR/score.txt, exit 42 accepted, 43 wrong.
#include <cstdlib>

#include "interfaces/frame.h"

namespace package {

Text inFeedbackDir(const Options& options, const char* file) {
  Text path = options.feedbackDir;
  if (path.empty() || path.back() != '/') path << '/';
  return path << file;
}

void begin(const Options& options, bool frameOnly) {
  if (!frameOnly) openFeedbackFile(inFeedbackDir(options, "judgemessage.txt").c_str());
}

[[noreturn]] void deliver(const Options& options, const Verdict& v) {
  Text score = writeScore(v.score, options.scoreMaxUnits, options.scoreMaxDecimals);
  Text text = v.report;
  if (v.outcome == Verdict::kAccepted) text << "accepted\n";
  if (v.outcome == Verdict::kPartial)
    text << "partially accepted: " << v.what << ", score " << score << "\n";
  if (v.outcome == Verdict::kWrong) text << verdictLine(v) << "\n";
  if (options.score != ScoreRule::kNone && v.outcome != Verdict::kWrong)
    writeJudgeFile(inFeedbackDir(options, "score.txt").c_str(), score << "\n");
  finishFeedback(text);
  std::exit(v.outcome == Verdict::kWrong ? EXIT_REJECTED : EXIT_ACCEPTED);
}

}  // namespace package

extern const InterfaceSpec kPackageInterface = {
    "package",
    "IJF",
    "the three operands INPUT JUDGE_ANSWER FEEDBACK_DIR",
    kTakesScore | kTakesScoreMax | kTakesValidateInput,
    package::begin,
    package::deliver};
