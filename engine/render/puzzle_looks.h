// The puzzle's looks, shared by the cubes and the colour swatches: grey and
// four colours that differ in lightness as well as hue (so they stay apart for
// the common colour-vision deficiencies), each with its own symbol, a frame
// that marks a given cube, and a rim that darkens towards the edges so each
// face's grid reads at a glance. They are drawn once, on the CPU, into square tiles
// that the shaders sample, which costs a software rasteriser far less than
// working the shapes out for every pixel.
#pragma once

#include <array>
#include <vector>

namespace velquor::render {

struct Rgb {
  float r, g, b;
};

// Index 0 grey (uncoloured); 1 blue circle, 2 orange triangle, 3 yellow
// square, 4 purple cross.
inline constexpr std::array<Rgb, 5> kLookColours{{
    {0.72f, 0.74f, 0.78f},
    {0.12f, 0.44f, 0.80f},
    {0.93f, 0.52f, 0.06f},
    {0.96f, 0.85f, 0.23f},
    {0.76f, 0.40f, 0.72f},
}};
// The symbol's colour on each look: light on the dark colours, dark on the light.
inline constexpr std::array<Rgb, 5> kSymbolColours{{
    {0.72f, 0.74f, 0.78f},
    {1.00f, 1.00f, 1.00f},
    {0.36f, 0.18f, 0.00f},
    {0.42f, 0.33f, 0.00f},
    {1.00f, 1.00f, 1.00f},
}};

inline constexpr int kLookTileSize = 64;
// Tile `look` is a free look, tile 5 + `look` the same look given.
inline constexpr int kLookTiles = 10;
inline int lookTile(int look, bool fixed) { return look + (fixed ? 5 : 0); }

// RGBA bytes of every tile, one after another, each from its bottom row up.
std::vector<unsigned char> drawLookTiles();

}  // namespace velquor::render
