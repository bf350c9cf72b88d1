// The square images a game hands the renderer. A box shows the tile its
// material names (Material::tile), a swatch panel the tile it names
// (Panel::swatch); what a tile means is the game's business.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velquor::platform {

struct TileSet {
  int count = 0;
  int size = 0;  // texels on a side, a power of two
  // Every tile's RGBA bytes, one tile after another, each from its bottom row
  // up. Called when a frame first shows a tile: the frames before it (an
  // empty scene, say) go up without waiting for the drawing.
  std::function<std::vector<unsigned char>()> draw{};
  // What the web backend's test hook reports of a box that shows `tile`:
  // JSON members, without braces.
  std::function<std::string(int tile)> describe{};
};

}  // namespace velquor::platform
