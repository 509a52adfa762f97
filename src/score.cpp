#include "score.h"

#include <cstdint>
#include <cstdio>

#include "big_vector.h"

namespace {

// A whole number of any size in base 10^9, lowest limb first: the scores'
// arithmetic stays exact on compilers without 128-bit integers.
class Whole {
 public:
  explicit Whole(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }
  // *this *= m, m < 2^32.
  void times(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      carry += std::uint64_t{limb} * m;
      limb = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
    for (; carry != 0; carry /= kBase)
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  }
  void add(const Whole& other) {
    std::uint64_t carry = 0;
    for (std::size_t k = 0; k < other.limbs_.size() || carry != 0; ++k) {
      if (k == limbs_.size()) limbs_.push_back(0);
      carry += limbs_[k] + (k < other.limbs_.size() ? other.limbs_[k] : 0);
      limbs_[k] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }
  // *this /= d, rounded down, 0 < d < 2^32.
  void divide(std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t k = limbs_.size(); k-- > 0;) {
      rest = rest * kBase + limbs_[k];
      limbs_[k] = static_cast<std::uint32_t>(rest / d);
      rest %= d;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0)
      limbs_.pop_back();
  }
  // The value, once it is known to fit in 64 bits.
  std::uint64_t value() const {
    std::uint64_t v = 0;
    for (std::size_t k = limbs_.size(); k-- > 0;)
      v = v * kBase + limbs_[k];
    return v;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;
  BigVector<std::uint32_t> limbs_;
};

}  // namespace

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

Text writeScore(Score score, long long units, int decimals) {
  // round(x / d) = floor((2x + d) / 2d), with x = num * units * 10^10 and
  // d = den * 10^decimals; the divisions one factor at a time, each
  // rounding down, give the same floor.
  constexpr std::uint64_t kTenTo10 = 10000000000ULL;
  constexpr std::uint32_t kLimb = 1000000000;
  auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(units) % kLimb);
  auto high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(units) / kLimb);
  Whole x(static_cast<std::uint64_t>(score.num) * 2);  // 2 * num * units
  Whole upper = x;
  x.times(low);
  upper.times(high);
  upper.times(kLimb);
  x.add(upper);
  x.times(100000);  // * 10^10, in two steps under 2^32
  x.times(100000);
  std::uint64_t d = static_cast<std::uint64_t>(score.den);
  for (int k = 0; k < decimals; ++k)
    d *= 10;  // den < 2^31, decimals <= 9: below 2^63
  x.add(Whole(d));
  x.divide(2);
  x.divide(static_cast<std::uint32_t>(score.den));
  for (int k = 0; k < decimals; ++k)
    x.divide(10);
  std::uint64_t rounded = x.value();  // the score in units of 10^-10
  Text text;
  text << static_cast<long long>(rounded / kTenTo10);
  std::uint64_t fraction = rounded % kTenTo10;
  if (fraction != 0) {
    char digits[16];  // the ten after the point, without trailing zeros
    std::snprintf(digits, sizeof digits, "%010llu", static_cast<unsigned long long>(fraction));
    int length = 10;
    while (digits[length - 1] == '0')
      --length;
    digits[length] = '\0';
    text << "." << digits;
  }
  return text;
}
