// Records whose answers are known, for the catalogue tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/listed_records.h"

namespace velquor::test {

// Two givens of one colour on line 2 (cubes 1, 2, 3, 4).
inline const Values kLineClash = {1, 1, 2, 1};
// Well formed, yet cube 1 sees all four colours on its three lines.
inline const Values kCubeBoxedIn = {2, 2, 5, 1, 13, 4, 29, 3};
// No givens: every colouring of the cube counts.
inline const Values kNoGivens = {};

}  // namespace velquor::test
