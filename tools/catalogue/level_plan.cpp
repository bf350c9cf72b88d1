#include "tools/catalogue/level_plan.h"

#include <bit>

namespace velquor {
namespace {

using enum ColourUse;

// EASY: mean 14.9, 15 and 16 givens most often, 14 next, and one record of 9.
constexpr Cell kEasy[] = {{9, kAny, 1},   {12, kAny, 10}, {13, kAny, 20}, {14, kAny, 62},
                          {15, kAny, 67}, {16, kAny, 67}, {17, kAny, 23}};

// MEDIUM and HARD: mean 7.9, half the records with 8 givens. Minimal records use
// only three colours about a third of the time; these shares bring the whole
// catalogue to about seven records in ten with all four.
constexpr Cell kMedium[] = {{6, kThree, 4},  {6, kAllFour, 2},  {7, kThree, 35}, {7, kAllFour, 34},
                            {8, kThree, 45}, {8, kAllFour, 80}, {9, kThree, 10}, {9, kAllFour, 34},
                            {10, kThree, 1}, {10, kAllFour, 5}};
// Ten givens with only three colours is too rare among long chains to ask for.
constexpr Cell kHard[] = {{6, kThree, 4},    {6, kAllFour, 2},  {7, kThree, 35},
                          {7, kAllFour, 34}, {8, kThree, 45},   {8, kAllFour, 80},
                          {9, kThree, 11},   {9, kAllFour, 33}, {10, kAllFour, 6}};
// EVIL: mean 8.1.
constexpr Cell kEvil[] = {{6, kThree, 3},  {6, kAllFour, 1},  {7, kThree, 25}, {7, kAllFour, 24},
                          {8, kThree, 50}, {8, kAllFour, 75}, {9, kThree, 18}, {9, kAllFour, 44},
                          {10, kThree, 1}, {10, kAllFour, 9}};

constexpr int recordCount(std::span<const Cell> cells) {
  int count = 0;
  for (const Cell& cell : cells) count += cell.records;
  return count;
}
static_assert(recordCount(kEasy) == kPuzzlesPerLevel && recordCount(kMedium) == kPuzzlesPerLevel &&
              recordCount(kHard) == kPuzzlesPerLevel && recordCount(kEvil) == kPuzzlesPerLevel);

}  // namespace

const std::array<Cell, kSharedPuzzles.size()> kSharedCells{
    {{15, kAny, 2}, {8, kAllFour, 2}, {8, kAllFour, 2}}};
const std::array<Cell, kSeveralSolutionPuzzles.size()> kSeveralSolutionCells{
    {{14, kAny, 1}, {16, kAny, 1}, {8, kAllFour, 1}, {9, kAllFour, 1}}};

bool fitsLevel(int level, const Grade& grade) {
  if (grade.outcome != Grade::Outcome::kSolved) return false;
  const bool hiddenSingles = grade.hardest == Technique::kHiddenSingle;
  switch (level) {
    case 1:
      return grade.hardest == Technique::kNakedSingle;
    case 2:
      return hiddenSingles && grade.passes <= kMediumHardPasses;
    case 3:
      return hiddenSingles && grade.passes >= kMediumHardPasses;
    default:
      return grade.hardest > Technique::kHiddenSingle;
  }
}

bool matchesColourUse(ColourUse use, unsigned coloursGiven) {
  const int count = std::popcount(coloursGiven);
  return use == kAny || (use == kAllFour ? count == 4 : count == 3);
}

std::span<const Cell> levelCells(int level) {
  switch (level) {
    case 1:
      return kEasy;
    case 2:
      return kMedium;
    case 3:
      return kHard;
    default:
      return kEvil;
  }
}

}  // namespace velquor
