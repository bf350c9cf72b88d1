// The catalogue's statistics: givens per level, colours, cubes, and difficulty
// rising from level to level.
#pragma once

#include <vector>

#include "tools/catalogue/catalogue_check.h"

namespace velquor {

// Adds a figures line per level and a failure line per statistic out of bounds.
// Records that are not well-formed pairs are left out (checkCatalogue reports them).
void checkStatistics(const std::vector<Record>& records, CheckReport& report);

}  // namespace velquor
