// What the catalogue is bound to: its levels, the records it must carry as they are,
// and the puzzles that share a record or admit several solutions.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "progress/levels.h"

namespace velquor {

// 1 EASY, 2 MEDIUM, 3 HARD, 4 EVIL.
constexpr const char* levelName(int level) {
  constexpr const char* kNames[] = {"EASY", "MEDIUM", "HARD", "EVIL"};
  return kNames[level - 1];
}

struct ListedRecord {
  int puzzle;
  std::span<const std::int32_t> record;
};

namespace listed {
inline constexpr std::int32_t k1[] = {3,  4, 4,  3, 8,  1, 13, 3, 14, 4, 16, 2, 21, 2, 26, 3,
                                      33, 3, 36, 1, 38, 1, 41, 3, 42, 2, 52, 3, 53, 4, 56, 4};
inline constexpr std::int32_t k17[] = {1,  2, 8,  1, 14, 2, 15, 3, 20, 2, 22, 4, 23, 1, 25, 3,
                                       29, 3, 34, 3, 40, 2, 46, 3, 47, 1, 52, 1, 54, 1, 56, 2};
inline constexpr std::int32_t k250[] = {5, 1,  7, 3,  17, 2,  20, 1,  21, 3,  27, 1,  30, 1,  34, 3,  35,
                                        1, 38, 2, 39, 3,  40, 1,  41, 4,  46, 1,  51, 1,  52, 4,  54, 3};
inline constexpr std::int32_t k251[] = {2, 4, 5, 3, 7, 1, 24, 2, 33, 4, 38, 1, 42, 4, 50, 4};
inline constexpr std::int32_t k501[] = {5, 2, 16, 1, 18, 1, 23, 3, 37, 3, 44, 2, 51, 4, 54, 2};
inline constexpr std::int32_t k752[] = {6, 1, 9, 2, 15, 4, 22, 1, 24, 3, 33, 2, 45, 3, 50, 3, 56, 3};
inline constexpr std::int32_t k1000[] = {7, 2, 16, 2, 21, 3, 23, 1, 31, 3, 32, 2, 40, 1, 51, 2};
}  // namespace listed

inline constexpr std::array<ListedRecord, 7> kListedRecords{{
    {1, listed::k1},
    {17, listed::k17},
    {250, listed::k250},
    {251, listed::k251},
    {501, listed::k501},
    {752, listed::k752},
    {1000, listed::k1000},
}};

// Each pair of puzzles shares one record; no other two puzzles do.
inline constexpr std::array<std::array<int, 2>, 3> kSharedPuzzles{{{11, 87}, {272, 526}, {668, 675}}};

// The only records with more than one solution.
inline constexpr std::array<int, 4> kSeveralSolutionPuzzles{47, 143, 589, 957};

}  // namespace velquor
