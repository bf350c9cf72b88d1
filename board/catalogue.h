// The constant catalogue of 1000 puzzles: the givens of each, compiled into the game.
#pragma once

#include <cstdint>
#include <span>

namespace velquor {

inline constexpr int kPuzzleCount = 1000;

// The record of puzzle `number` (1..1000): pairs (cube number, colour index). Empty for any other number.
std::span<const std::int32_t> catalogueRecord(int number);

}  // namespace velquor
