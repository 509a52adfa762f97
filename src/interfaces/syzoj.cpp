// SYZOJ 2's special judge (and LibreOJ's legacy interface): no operands;
// the files input, user_out and answer in the working directory. The score
// from 0 to 100 on standard output, the verdict line on standard error,
// exit 0. A judge fault writes nothing on standard output and exits
// nonzero.
#include <cstdlib>

#include "interfaces/frame.h"

namespace syzoj {

void begin(const Options&, bool) {}

[[noreturn]] void deliver(const Options&, const Verdict& v) {
  writeScoreOut(writeScore(v.score, 100) << "\n");
  writeErr(verdictLine(v) << "\n");
  std::exit(0);
}

}  // namespace syzoj

extern const InterfaceSpec kSyzojInterface = {"syzoj",     "",           "no operands",
                                              kTakesScore, syzoj::begin, syzoj::deliver};
