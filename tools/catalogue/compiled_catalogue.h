// The catalogue compiled into the game, as records the tools can work on.
#pragma once

#include <vector>

#include "tools/catalogue/record_form.h"

namespace velquor {

// The records of puzzles 1..1000, in order.
std::vector<Record> compiledCatalogue();

}  // namespace velquor
