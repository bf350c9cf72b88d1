// Writes the catalogue as the C++ source of board/catalogue_records.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/catalogue/record_form.h"

namespace velquor {

// `records` holds puzzles 1..1000; a record that several puzzles share is stored once.
std::string tableSource(const std::vector<Record>& records, std::uint64_t seed);

}  // namespace velquor
