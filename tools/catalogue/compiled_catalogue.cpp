/*
 * Copies each compiled record into a vector of its own, so that puzzle n ends up at index n - 1.
 */
#include "tools/catalogue/compiled_catalogue.h"

#include "board/catalogue.h"

namespace velquor {

std::vector<Record> compiledCatalogue() {
  std::vector<Record> records;
  for (int puzzle = 1; puzzle <= kPuzzleCount; ++puzzle) {
    const std::span<const std::int32_t> record = catalogueRecord(puzzle);
    records.emplace_back(record.begin(), record.end());
  }
  return records;
}

}  // namespace velquor
