// The player's colours on every puzzle they have coloured in, kept in the
// store so that a reload, a kill, a relaunch or a visit to other puzzles loses
// none of them.
//
// Layout: puzzle p's board is the four values "Bord" + p + "_" + i, i = 0..3.
// Its free cubes (the cubes its catalogue record leaves uncoloured), in
// ascending cube number, give one base-5 digit each, their colour index 0..4;
// thirteen digits make a value, least significant first, so free cube k is
// digit k % 13 of value k / 13. A value holds only as many digits as it has
// cubes: 5^13 - 1 at most, less in the last one. The catalogue's puzzles
// leave at most 50 cubes free; 52 fit. A board never coloured reads as all
// zeros, so a missing board and a blank one are the same.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

// Indexed by cube number; entry 0 belongs to no cube.
using CubeColours = std::array<std::int32_t, kCubeCount + 1>;

inline constexpr int kKeptValues = 4;
using KeptValues = std::array<std::int32_t, kKeptValues>;
inline constexpr int kColourCount = 5;  // grey, then colours 1..4

// The values that keep the free cubes' colours; given cubes are left out.
KeptValues packBoard(const CubeColours& colours, const CubeColours& givens);

struct UnpackedBoard {
  CubeColours colours{};  // 0 on given cubes and on cubes not kept
  std::string damage;     // empty, or which values were out of range and so not kept
};
UnpackedBoard unpackBoard(const KeptValues& values, const CubeColours& givens);

// One of the catalogue's puzzle numbers, the only ones that keep a board.
bool isPuzzle(int puzzle);

using LogLine = std::function<void(std::string_view)>;

// Puzzle `puzzle`'s kept board, the givens of its record `givens`. A value
// out of range keeps none of its cubes, and a puzzle that is none of the
// catalogue's keeps no board; either costs one log line.
CubeColours readKeptBoard(const platform::SettingsStore& store, int puzzle, const CubeColours& givens,
                          const LogLine& log);
// Writes the values of the board that differ from what the store holds.
void keepBoard(platform::SettingsStore& store, int puzzle, const CubeColours& givens,
               const CubeColours& colours);

}  // namespace velquor
