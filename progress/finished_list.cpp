#include "progress/finished_list.h"

#include <array>

#include "board/catalogue.h"
#include "progress/progress_keys.h"

namespace velquor {

namespace {
// A full list of distinct puzzles holds every puzzle; one that is full and
// still lacks a puzzle has an entry that is no puzzle or a repeat.
std::optional<std::size_t> firstInvalidEntry(const std::vector<std::int32_t>& list) {
  std::array<bool, kPuzzleCount + 1> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::int32_t entry = list[i];
    if (entry < 1 || entry > kPuzzleCount || seen[entry]) return i;
    seen[entry] = true;
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::size_t> addFinished(std::vector<std::int32_t>& list, std::int32_t puzzle) {
  if (list.size() < static_cast<std::size_t>(keys::kMaxFinished)) {
    list.push_back(puzzle);
    return list.size() - 1;
  }
  const auto slot = firstInvalidEntry(list);
  if (slot) list[*slot] = puzzle;
  return slot;
}

}  // namespace velquor
