// Which lines pass through each cube and which cubes share a line with it,
// derived once at compile time from the line table.
#pragma once

#include <array>
#include <cstdint>

#include "play/line_table.h"

namespace velquor {

// A corner or edge cube lies on three lines, a face centre on two.
inline constexpr int kMaxLinesPerCube = 3;
// Two lines meet in at most one cube, so peers on different lines never repeat.
inline constexpr int kMaxPeers = kMaxLinesPerCube * 3;

struct CubeLinks {
  std::array<std::int8_t, kMaxLinesPerCube> lines{};  // zero-based line indices
  std::int8_t lineCount = 0;
  std::array<std::int8_t, kMaxPeers> peers{};  // cube numbers
  std::int8_t peerCount = 0;
};

// Indexed by cube number; entry 0 belongs to no cube.
inline constexpr std::array<CubeLinks, kCubeCount + 1> kCubeLinks = [] {
  std::array<CubeLinks, kCubeCount + 1> links{};
  for (int line = 0; line < kLineCount; ++line) {
    for (std::int8_t cube : kLines[line]) {
      CubeLinks& own = links[cube];
      own.lines[own.lineCount++] = static_cast<std::int8_t>(line);
      for (std::int8_t other : kLines[line]) {
        if (other != cube) own.peers[own.peerCount++] = other;
      }
    }
  }
  return links;
}();

}  // namespace velquor
