// The colours each cube may still take, as the solver and the grader see the board.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "play/cube_table.h"

namespace velquor {

inline constexpr int kColourCount = 4;

// Bit c-1 stands for colour c.
using ColourSet = std::uint8_t;
inline constexpr ColourSet kAllColours = (1u << kColourCount) - 1;

constexpr ColourSet colourBit(int colour) { return static_cast<ColourSet>(1u << (colour - 1)); }
constexpr int firstColour(ColourSet set) { return std::countr_zero(set) + 1; }
// Bit tricks and a table rather than std::popcount, which is a library call on
// baseline x86-64 and costs the solver a tenth of its time.
constexpr bool isSingle(ColourSet set) { return set != 0 && (set & (set - 1)) == 0; }
constexpr int colourCount(ColourSet set) {
  constexpr int kCounts[] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  return kCounts[set];
}

// Colour index by cube number; entry 0 belongs to no cube.
using Colouring = std::array<std::int8_t, kCubeCount + 1>;

struct CandidateGrid {
  static constexpr std::uint64_t kAllPlaced =
      ((std::uint64_t{1} << (kCubeCount + 1)) - 1) & ~std::uint64_t{1};

  std::array<ColourSet, kCubeCount + 1> cubes;  // entry 0 unused
  std::uint64_t placed = 0;  // bit n: cube n holds its colour and no peer offers it any more

  // Every colour still open on every cube.
  static CandidateGrid open();

  bool isPlaced(int cube) const { return (placed >> cube) & 1; }
  int placedCount() const { return std::popcount(placed); }
  bool isFull() const { return placed == kAllPlaced; }

  // Fixes `cube` to `colour` and strikes that colour from its peers. False when the
  // colour is no longer open there or a peer is left with no colour at all.
  bool place(int cube, int colour);

  // Places every (cube, colour) pair of a well-formed record.
  bool placeRecord(std::span<const std::int32_t> record);

  Colouring colouring() const;  // the placed colours, 0 elsewhere
};

}  // namespace velquor
