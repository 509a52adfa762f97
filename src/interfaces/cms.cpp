// CMS's checker: INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT; the score from 0
// to 1 on standard output, the verdict line on standard error, status 0.
#include <cstdlib>

#include "interfaces/frame.h"

namespace cms {

void begin(const Options&, bool) {}

[[noreturn]] void deliver(const Options&, const Verdict& v) {
  writeScoreOut(writeScore(v.score) << "\n");
  writeErr(verdictLine(v) << "\n");
  std::exit(0);
}

}  // namespace cms

extern const InterfaceSpec kCmsInterface = {
    "cms",       "IJT",      "the three operands INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT",
    kTakesScore, cms::begin, cms::deliver};
