// Seedable uniform integers (xoshiro256**, seeded by splitmix64): the same seed
// gives the same draws on every platform.
#pragma once

#include <cstdint>

namespace velquor::engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  // Uniform in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);

 private:
  std::uint64_t state_[4];
};

}  // namespace velquor::engine
