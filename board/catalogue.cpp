/*
 * Turns a 1-based puzzle number into a view of the static record table, without copying any
 * integers.
 */
#include "board/catalogue.h"

#include "board/catalogue_records.h"

namespace velquor {

std::span<const std::int32_t> catalogueRecord(int number) {
  if (number < 1 || number > kPuzzleCount) return {};
  const catalogue_table::RecordPlace& place = catalogue_table::kPlaces[number - 1];
  return {catalogue_table::kValues + place.start, place.length};
}

}  // namespace velquor
