// The puzzle's looks, shared by the cubes and the colour swatches: grey and
// four colours that differ in lightness as well as hue (so they stay apart for
// the common colour-vision deficiencies), each with its own symbol; a given
// cube is a raised plate with a deep frame and a pin in each corner, a free
// one has a rim that darkens towards the edges, so each face's grid reads at
// a glance. They are drawn once, on the CPU, into square
// tiles that the renderer shows by index, which costs a software rasteriser
// far less than working the shapes out for every pixel.
#pragma once

#include <algorithm>
#include <vector>

namespace velquor::looks {

inline constexpr int kColours = 5;  // colour index 0 grey (uncoloured), 1..4 the puzzle's colours
inline constexpr int kTileSize = 64;
inline constexpr int kTileCount = 2 * kColours;

// Tile `colour` is the free look of that colour index, tile 5 + `colour` the
// same colour given; a given grey looks free, an index out of range as the
// nearest colour.
constexpr int tileOf(int colour, bool given) {
  colour = std::clamp(colour, 0, kColours - 1);
  return colour + (given && colour > 0 ? kColours : 0);
}
constexpr int colourOf(int tile) { return tile % kColours; }
constexpr bool isGiven(int tile) { return tile >= kColours; }

// RGBA bytes of every tile, one after another, each from its bottom row up:
// 1 blue circle, 2 orange triangle, 3 yellow square, 4 purple cross.
std::vector<unsigned char> drawTiles();

}  // namespace velquor::looks
