// DMOJ's bridged checker of type coci: INPUT OUTPUT ANSWER. Exit 0 full
// points, 1 wrong, 2 malformed output, 7 partial with "partial X/Y" alone
// on standard error; standard output a short feedback line whose first 50
// characters hold the verdict and both numbers. A judge fault exits 3 with
// its line on standard error and nothing on standard output.
#include <cstdlib>

#include "interfaces/frame.h"

namespace coci {

constexpr int kPresentationError = 2;
constexpr int kPartial = 7;

long long gcd(long long a, long long b) {
  while (b != 0) {
    long long r = a % b;
    a = b;
    b = r;
  }
  return a;
}

void begin(const Options&, bool) {
  frameFailures({"", EXIT_TESTLIB_FAIL, false, nullptr});
}

[[noreturn]] void deliver(const Options&, const Verdict& v) {
  const char* word = v.outcome == Verdict::kAccepted  ? "accepted: "
                     : v.outcome == Verdict::kPartial ? "partial: "
                     : v.malformed                    ? "wrong output format: "
                                                      : "wrong answer: ";
  Text feedback = word;
  if (v.fault) {
    feedback << v.what;
  } else {
    feedback << "depth " << v.depth
             << (v.outcome == Verdict::kAccepted ? " <= bound " : " > bound ") << v.bound << " ("
             << v.boundName << ")";
  }
  writeScoreOut(feedback << "\n");
  if (v.outcome == Verdict::kPartial) {
    long long g = gcd(v.score.num, v.score.den);
    writeErr(Text("partial ") << v.score.num / g << "/" << v.score.den / g << "\n");
  }
  std::exit(v.outcome == Verdict::kAccepted  ? 0
            : v.outcome == Verdict::kPartial ? kPartial
            : v.malformed                    ? kPresentationError
                                             : 1);
}

}  // namespace coci

extern const InterfaceSpec kCociInterface = {
    "coci",      "ITJ",       "the three operands INPUT OUTPUT ANSWER",
    kTakesScore, coci::begin, coci::deliver};
