// The seven records the catalogue must carry, as they were handed to us:
// the expected values of the catalogue and game tests alike.
#pragma once

#include <cstdint>
#include <vector>

namespace velquor::test {

using Values = std::vector<std::int32_t>;

struct KnownRecord {
  int puzzle;
  Values record;
};
inline const std::vector<KnownRecord> kListed = {
    {1, {3,  4, 4,  3, 8,  1, 13, 3, 14, 4, 16, 2, 21, 2, 26, 3,
         33, 3, 36, 1, 38, 1, 41, 3, 42, 2, 52, 3, 53, 4, 56, 4}},
    {17, {1,  2, 8,  1, 14, 2, 15, 3, 20, 2, 22, 4, 23, 1, 25, 3,
          29, 3, 34, 3, 40, 2, 46, 3, 47, 1, 52, 1, 54, 1, 56, 2}},
    {250, {5, 1,  7, 3,  17, 2,  20, 1,  21, 3,  27, 1,  30, 1,  34, 3,  35,
           1, 38, 2, 39, 3,  40, 1,  41, 4,  46, 1,  51, 1,  52, 4,  54, 3}},
    {251, {2, 4, 5, 3, 7, 1, 24, 2, 33, 4, 38, 1, 42, 4, 50, 4}},
    {501, {5, 2, 16, 1, 18, 1, 23, 3, 37, 3, 44, 2, 51, 4, 54, 2}},
    {752, {6, 1, 9, 2, 15, 4, 22, 1, 24, 3, 33, 2, 45, 3, 50, 3, 56, 3}},
    {1000, {7, 2, 16, 2, 21, 3, 23, 1, 31, 3, 32, 2, 40, 1, 51, 2}},
};

inline const Values& listed(int puzzle) {
  for (const KnownRecord& known : kListed) {
    if (known.puzzle == puzzle) return known.record;
  }
  static const Values kNone;
  return kNone;
}

}  // namespace velquor::test
