// How a save merges this copy's progress into a store that another copy of the
// game (a second window, a second browser tab) may have saved since: keys of
// its own are written as this copy holds them; the finished list becomes the
// union of both lists (a solve recorded by either copy stays recorded, the
// count stays at most 1000 and matches the list); a level's to-play data is
// written whole from the copy that changed it, so count and entries agree;
// so are a puzzle's kept board (boards of other puzzles stay as the file has
// them) and the steps that can be undone.
#pragma once

#include "platform/save_merge.h"

namespace velquor {

// Every key the save writes, with its value: from the keys this copy changed,
// this copy's values (`mine`) and the file's as they are now (`saved`).
platform::StoreValues mergeProgress(const platform::StoreValues& changed, const platform::StoreLookup& mine,
                                    const platform::StoreLookup& saved);

}  // namespace velquor
