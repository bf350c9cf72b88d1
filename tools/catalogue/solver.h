// Counts the colourings that satisfy all 36 lines, up to a cap, and keeps the first.
#pragma once

#include <cstdint>
#include <span>

#include "engine/random.h"
#include "tools/catalogue/candidate_grid.h"

namespace velquor {

struct SearchOptions {
  int cap = 2;  // stop counting here: 2 is enough to tell "unique" from "several"
  // Off leaves plain forward checking, a measure of how much blind search a record needs.
  bool hiddenSingles = true;
  engine::Random* shuffle = nullptr;  // when set, colours are tried in random order
};

struct SolveResult {
  int solutions = 0;       // at most the cap
  Colouring first{};       // the first solution found, if any
  std::int64_t nodes = 0;  // search positions visited
};

// `record` must be well formed (see record_form.h).
SolveResult solveRecord(std::span<const std::int32_t> record, const SearchOptions& options = {});
SolveResult solveGrid(const CandidateGrid& start, const SearchOptions& options = {});

// Places `colour` on `cube`, then every cube left with a single colour, in cascade.
bool placeAndSettle(CandidateGrid& grid, int cube, int colour);

}  // namespace velquor
