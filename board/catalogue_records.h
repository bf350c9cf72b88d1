// The layout of the generated record table (catalogue_records.cpp): one sequence of
// all records' integers, and per puzzle where its record lies in it. Puzzles that
// share a record point at the same place.
#pragma once

#include <cstdint>

#include "board/catalogue.h"

namespace velquor::catalogue_table {

struct RecordPlace {
  std::uint16_t start;
  std::uint8_t length;
};

extern const std::int32_t kValues[];
extern const RecordPlace kPlaces[kPuzzleCount];

}  // namespace velquor::catalogue_table
