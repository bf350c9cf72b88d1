// What makes a record fit a level, and how many givens the generator gives the
// records of each level.
#pragma once

#include <array>
#include <span>

#include "tools/catalogue/catalogue_facts.h"
#include "tools/catalogue/grader.h"

namespace velquor {

// MEDIUM records need at most this many passes of singles, HARD records at least as
// many: a record with exactly this many fits both, as the one 272 and 526 share must.
inline constexpr int kMediumHardPasses = 14;

// EASY falls to naked singles; MEDIUM and HARD need hidden singles, HARD over a
// longer chain; EVIL needs more than singles, yet no guessing.
bool fitsLevel(int level, const Grade& grade);

enum class ColourUse { kAny, kAllFour, kThree };

bool matchesColourUse(ColourUse use, unsigned coloursGiven);

// `records` records of a level with `givens` givens each, using colours as `colours` says.
struct Cell {
  int givens;
  ColourUse colours;
  int records;
};

// All 250 records of `level`, the listed and shared ones included.
std::span<const Cell> levelCells(int level);

// The cells chosen for kSharedPuzzles and kSeveralSolutionPuzzles, entry by entry;
// `records` counts the puzzles that take the record.
extern const std::array<Cell, kSharedPuzzles.size()> kSharedCells;
extern const std::array<Cell, kSeveralSolutionPuzzles.size()> kSeveralSolutionCells;

}  // namespace velquor
