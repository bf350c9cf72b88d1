// The steps of the current puzzle that can be undone, kept in the store so
// that they outlive a reload: each tap that changed a colour and each restart,
// the last 200 of them, back to the board the puzzle was opened with.
//
// Layout: "ZetSpel" names the puzzle the steps belong to (steps of any other
// puzzle are none of the current one's); "ZetAantal" says how many are kept
// (0..200) and "ZetBegin" where the oldest stands (0..199) in a ring of 200
// places; place k is bits 6(k mod 5) to 6(k mod 5) + 5 of "Zetten" + k / 5
// (k / 5 = 0..39), holding the step: 1..56 a tap on that cube (its colour
// one on in the cycle), 57 a restart (every cube grey). "ZetBasis" + 0..3 is
// the board before the oldest kept step, laid out as a kept board
// (progress/kept_boards.h). A new step past 200 folds the oldest into it.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "progress/kept_boards.h"

namespace velquor {

inline constexpr int kStepCapacity = 200;
inline constexpr int kStepsPerValue = 5;
inline constexpr int kStepValues = kStepCapacity / kStepsPerValue;
inline constexpr int kRestartStep = kCubeCount + 1;

// `board` after `step`; a step that is none, or a tap on a given cube, changes nothing.
CubeColours afterStep(CubeColours board, int step, const CubeColours& givens);

// Adds `step`, taken on `before`, to the steps of `puzzle`; the first step of
// a puzzle replaces the steps of another.
void recordStep(platform::SettingsStore& store, int puzzle, const CubeColours& givens,
                const CubeColours& before, int step);
// Takes the last step of `puzzle` back: the board before it, or nothing when
// no step of `puzzle` is kept.
std::optional<CubeColours> takeBackStep(platform::SettingsStore& store, int puzzle,
                                        const CubeColours& givens);
bool hasSteps(const platform::SettingsStore& store, int puzzle);
// A solved puzzle is done with: nothing of it is undone.
void forgetSteps(platform::SettingsStore& store);

}  // namespace velquor
