// The generator's own random numbers: splitmix64, and uniform whole numbers
// below a bound by rejection. Only 64-bit unsigned arithmetic, so that the
// same seed gives the same numbers on every compiler and platform, 32-bit
// and 64-bit alike.
#pragma once

#include <cstdint>

namespace gen {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits (splitmix64).
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // A whole number uniform in 0..bound-1 (bound from 1 to 2^32 - 1): the
  // high half of 32 random bits times the bound, drawn again while the low
  // half falls in the first 2^32 mod bound values, which would favour some
  // results.
  std::uint32_t below(std::uint32_t bound) {
    std::uint64_t product = (next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      std::uint32_t reject = static_cast<std::uint32_t>(-bound) % bound;
      while (low < reject) {
        product = (next() >> 32) * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

  // A fair coin.
  bool coin() { return (next() >> 63) != 0; }

 private:
  std::uint64_t state_;
};

// Mixes a value into a 64-bit hash (for the seed of a command line).
inline std::uint64_t mixHash(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  hash *= 0xff51afd7ed558ccdULL;
  return hash ^ (hash >> 33);
}

}  // namespace gen
