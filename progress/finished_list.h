// The finished list as the completion record and the store's merge of two
// copies' saves both grow it: a puzzle goes at the end while the list has room;
// a full list (only a damaged count fills it) gives the new puzzle the place
// of an entry that is no puzzle or a repeat, so the count stays at most 1000.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velquor {

// Adds `puzzle` to `list`; the index it took, or nothing when the list is
// full of distinct puzzles.
std::optional<std::size_t> addFinished(std::vector<std::int32_t>& list, std::int32_t puzzle);

}  // namespace velquor
