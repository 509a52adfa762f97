// HustOJ's special judge (and LibreOJ's hustoj interface): INPUT ANSWER
// OUTPUT, the judge's answer before the team's output. Exit 0 accepted, 1
// wrong, the verdict line on standard output and standard error; a judge
// fault exits 3 with "FAIL " and its line on both.
#include <cstdlib>

#include "interfaces/frame.h"

namespace hustoj {

void begin(const Options&, bool) {
  frameFailures({"FAIL ", EXIT_TESTLIB_FAIL, true, nullptr});
}

[[noreturn]] void deliver(const Options&, const Verdict& v) {
  Text line = verdictLine(v) << "\n";
  writeScoreOut(line);
  writeErr(line);
  std::exit(v.outcome == Verdict::kAccepted ? 0 : 1);
}

}  // namespace hustoj

extern const InterfaceSpec kHustojInterface = {
    "hustoj", "IJT", "the three operands INPUT ANSWER OUTPUT", 0, hustoj::begin, hustoj::deliver};
