// Makes the whole catalogue from a seed: the same seed gives the same records on
// every platform.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/catalogue/record_form.h"

namespace velquor {

// The seed of the committed table (board/catalogue_records.cpp).
inline constexpr std::uint64_t kCommittedSeed = 1;

// The records of puzzles 1..1000, in order.
std::vector<Record> generateCatalogue(std::uint64_t seed);

}  // namespace velquor
