/*
 * Packs the colours of a board's free cubes into four base-5 numbers and unpacks them again, with
 * the settings store behind both. Both directions take the cube order from the givens through one
 * helper, so a board reads back correctly only with the givens it was kept with. Values are
 * checked one by one on reading, so a damaged one loses its own cubes and leaves the others.
 */
#include "progress/kept_boards.h"

#include <algorithm>
#include <vector>

#include "board/catalogue.h"
#include "progress/progress_keys.h"

namespace velquor {

namespace {
constexpr int kDigitsPerValue = 13;

// One past the largest value that holds `digits` base-5 digits.
std::int64_t valueLimit(int digits) {
  std::int64_t limit = 1;
  for (int d = 0; d < digits; ++d) limit *= kColourCount;
  return limit;
}

// The free cubes in ascending order, at most as many as the values hold.
std::vector<int> freeCubes(const CubeColours& givens) {
  std::vector<int> cubes;
  for (int n = 1; n <= kCubeCount && cubes.size() < kKeptValues * kDigitsPerValue; ++n)
    if (givens[n] == 0) cubes.push_back(n);
  return cubes;
}

// With 50 free cubes the four values hold 13, 13, 13 and 11 digits.
int digitsOf(std::size_t freeCount, int value) {
  const int before = value * kDigitsPerValue;
  return std::clamp(static_cast<int>(freeCount) - before, 0, kDigitsPerValue);
}
}  // namespace

bool isPuzzle(int puzzle) { return puzzle >= 1 && puzzle <= kPuzzleCount; }

KeptValues packBoard(const CubeColours& colours, const CubeColours& givens) {
  KeptValues values{};
  const std::vector<int> cubes = freeCubes(givens);
  for (int v = 0; v < kKeptValues; ++v) {
    std::int64_t value = 0;
    // Highest digit first, so the lowest cube ends up least significant: colours 3 then 1 give 1 *
    // 5 + 3 = 8, which unpacking splits into 8 % 5 = 3 and 8 / 5 = 1.
    for (int d = digitsOf(cubes.size(), v) - 1; d >= 0; --d)
      value = value * kColourCount + std::clamp(colours[cubes[v * kDigitsPerValue + d]], 0, kColourCount - 1);
    values[v] = static_cast<std::int32_t>(value);
  }
  return values;
}

UnpackedBoard unpackBoard(const KeptValues& values, const CubeColours& givens) {
  UnpackedBoard board;
  const std::vector<int> cubes = freeCubes(givens);
  for (int v = 0; v < kKeptValues; ++v) {
    const int digits = digitsOf(cubes.size(), v);
    std::int64_t value = values[v];
    // A value with no digits has limit 1, so only 0 passes.
    if (value < 0 || value >= valueLimit(digits)) {
      board.damage +=
          (board.damage.empty() ? "value " : ", ") + std::to_string(v) + " (" + std::to_string(value) + ")";
      continue;
    }
    for (int d = 0; d < digits; ++d, value /= kColourCount)
      board.colours[cubes[v * kDigitsPerValue + d]] = static_cast<std::int32_t>(value % kColourCount);
  }
  return board;
}

CubeColours readKeptBoard(const platform::SettingsStore& store, int puzzle, const CubeColours& givens,
                          const LogLine& log) {
  KeptValues values{};
  bool kept = false;
  // `|=` does not short-circuit, so all four values are filled even after a nonzero one.
  for (int v = 0; v < kKeptValues; ++v) kept |= (values[v] = store.read(keys::bord(puzzle, v))) != 0;
  if (!kept) return {};
  if (!isPuzzle(puzzle)) {
    log("kept board of puzzle " + std::to_string(puzzle) + " belongs to no puzzle; it is not shown");
    return {};
  }
  UnpackedBoard board = unpackBoard(values, givens);
  if (!board.damage.empty())
    log("kept board of puzzle " + std::to_string(puzzle) + ": " + board.damage +
        " out of range; those cubes start grey");
  return board.colours;
}

void keepBoard(platform::SettingsStore& store, int puzzle, const CubeColours& givens,
               const CubeColours& colours) {
  if (!isPuzzle(puzzle)) return;
  const KeptValues values = packBoard(colours, givens);
  for (int v = 0; v < kKeptValues; ++v)
    if (store.read(keys::bord(puzzle, v)) != values[v]) store.write(keys::bord(puzzle, v), values[v]);
}

}  // namespace velquor
