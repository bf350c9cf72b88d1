/*
 * Decodes the packed puzzle table on the first valid request and answers that and later requests
 * with views into the decoded data. The pairs of the puzzles lie end to end in one array, and each
 * puzzle has a start and length in it. Puzzles that share a record share the same stretch.
 */
#include "board/catalogue.h"

#include <array>
#include <bit>
#include <vector>

#include "board/catalogue_records.h"

namespace velquor {
namespace {

struct RecordPlace {
  std::uint32_t start = 0;
  std::uint32_t length = 0;
};

struct Unpacked {
  std::vector<std::int32_t> values;
  std::array<RecordPlace, kPuzzleCount> places;
};

// Reads the packed table once into pairs (cube number, colour index).
Unpacked unpack() {
  using namespace catalogue_table;
  Unpacked table;
  std::array<int, kPuzzleCount + 1> sameAs{};
  for (const SharedRecord& shared : kShared) sameAs[shared.puzzle] = shared.sameAs;
  std::size_t at = 0;
  for (int puzzle = 1; puzzle <= kPuzzleCount; ++puzzle) {
    RecordPlace& place = table.places[puzzle - 1];
    if (sameAs[puzzle] != 0) {
      // The copied place must be filled already, so sameAs has to name a lower puzzle number.
      place = table.places[sameAs[puzzle] - 1];
      continue;
    }
    std::uint64_t mask = 0;
    for (int i = 0; i < kMaskBytes; ++i) mask |= std::uint64_t{kPacked[at + i]} << (8 * i);
    at += kMaskBytes;
    // An offset stays right when the growing vector moves its storage.
    place.start = static_cast<std::uint32_t>(table.values.size());
    place.length = 2 * static_cast<std::uint32_t>(std::popcount(mask));
    int given = 0;
    for (int cube = 1; mask != 0; ++cube, mask >>= 1) {
      if ((mask & 1) == 0) continue;
      // The fifth given starts at bit 8, the lowest bits of the second byte.
      const int bit = given++ * kColourBits;
      const int colour = (kPacked[at + bit / 8] >> (bit % 8)) & ((1 << kColourBits) - 1);
      table.values.push_back(cube);
      table.values.push_back(colour + 1);
    }
    // Rounds up to whole bytes: five givens use 10 bits, so 2 bytes are skipped.
    at += (given * kColourBits + 7) / 8;
  }
  return table;
}

}  // namespace

std::span<const std::int32_t> catalogueRecord(int number) {
  if (number < 1 || number > kPuzzleCount) return {};
  static const Unpacked table = unpack();
  const RecordPlace& place = table.places[number - 1];
  return {table.values.data() + place.start, place.length};
}

}  // namespace velquor
