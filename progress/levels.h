// The four levels of 250 puzzles: which level a puzzle number belongs to and
// where each level's numbers start, for the game and the catalogue tool.
#pragma once

namespace velquor {

inline constexpr int kLevelCount = 4;
inline constexpr int kPuzzlesPerLevel = 250;
inline constexpr int kLastPuzzle = kLevelCount * kPuzzlesPerLevel;

// Level 1..4 of a puzzle; every number above 750 counts as level 4.
constexpr int levelOfPuzzle(int puzzle) {
  return puzzle <= 250 ? 1 : puzzle <= 500 ? 2 : puzzle <= 750 ? 3 : 4;
}

// Puzzle number = base + button number (1..250).
constexpr int levelBase(int level) { return kPuzzlesPerLevel * (level - 1); }
constexpr int firstPuzzleOf(int level) { return levelBase(level) + 1; }

constexpr bool isLevel(int level) { return level >= 1 && level <= kLevelCount; }

// The level whose base is `base`, or 0 when no level has it.
constexpr int levelWithBase(int base) {
  for (int level = 1; level <= kLevelCount; ++level)
    if (levelBase(level) == base) return level;
  return 0;
}

}  // namespace velquor
