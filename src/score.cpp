#include "score.h"

Score scoreOf(ScoreRule rule, long long k, int depth, int bound) {
  if (depth <= bound) return {1, 1};
  switch (rule) {
    case ScoreRule::kRatio:
      return {bound, depth};
    case ScoreRule::kLinear: {
      long long over = static_cast<long long>(depth) - bound;
      return {over >= k ? 0 : k - over, k};
    }
    case ScoreRule::kNone:
      break;
  }
  return {0, 1};
}

std::string writeScore(Score score, long long units, int decimals) {
  // Exact in 128 bits: num < 2^31 (or k <= 10^9), units < 10^18, so
  // num * units * 10^10 < 2^127; den * 10^decimals < 2^62.
  __extension__ typedef unsigned __int128 Wide;
  Wide tenTo10 = 10000000000ULL;
  Wide num = static_cast<Wide>(score.num) * static_cast<Wide>(units) * tenTo10;
  Wide den = static_cast<Wide>(score.den);
  for (int d = 0; d < decimals; ++d)
    den *= 10;
  Wide rounded = (2 * num + den) / (2 * den);  // in units of 10^-10
  unsigned long long whole = static_cast<unsigned long long>(rounded / tenTo10);
  unsigned long long fraction = static_cast<unsigned long long>(rounded % tenTo10);
  std::string text = std::to_string(whole);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, 10 - digits.size(), '0');
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}
