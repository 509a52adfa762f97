// testlib's checker (Polygon, Codeforces and the other testlib hosts):
// INPUT OUTPUT ANSWER [REPORT]; the verdict's first word and its line on
// standard error (and in REPORT), the status 0 ok, 1 wrong answer, 2 wrong
// output format, 3 a fault of the judge's side, 7 points.
#include <cstdlib>

#include "interfaces/frame.h"

namespace testlib {

void begin(const Options& options, bool frameOnly) {
  frameFailures({"FAIL ", EXIT_TESTLIB_FAIL, false, nullptr});
  if (!frameOnly && options.reportFile != nullptr) openFeedbackFile(options.reportFile);
}

[[noreturn]] void deliver(const Options& options, const Verdict& v) {
  // A host without a presentation-error verdict takes malformed output as
  // a wrong answer (--format-error=wa).
  bool formatError = v.malformed && !options.formatErrorAsWrong;
  Text line;
  int status = EXIT_TESTLIB_WA;
  if (v.outcome == Verdict::kAccepted) {
    line << "ok " << v.what;
    status = EXIT_TESTLIB_OK;
  } else if (v.outcome == Verdict::kPartial) {
    Text points = options.pointsPercent
                      ? writeScore(v.score, 100)
                      : writeScore(v.score, options.scoreMaxUnits, options.scoreMaxDecimals);
    line << "points " << points << " " << v.what;
    status = EXIT_TESTLIB_POINTS;
  } else if (formatError) {
    line << "wrong output format " << v.what;
    status = EXIT_TESTLIB_PE;
  } else {
    line << "wrong answer " << v.what;
  }
  line << "\n";
  writeErr(line);
  if (feedbackFd >= 0) finishFeedback(line);
  std::exit(status);
}

}  // namespace testlib

extern const InterfaceSpec kTestlibInterface = {
    "testlib",
    "ITJR",
    "the operands INPUT OUTPUT ANSWER [REPORT]",
    kTakesScore | kTakesScoreMax | kTakesValidateInput | kTakesPoints | kTakesFormatError,
    testlib::begin,
    testlib::deliver};
