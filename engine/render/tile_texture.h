// The game's tiles as one GL texture array, bound to its own texture unit for
// the whole life of the renderer; the boxes and the swatches sample it. It is
// drawn when first needed: a first frame that shows no tile then goes up
// without waiting for it.
#pragma once

#include <utility>

#include "engine/render/gl_api.h"
#include "platform/tile_set.h"

namespace velquor::render {

inline constexpr int kTilesUnit = 1;

class TileTexture {
 public:
  TileTexture(const Gl& gl, platform::TileSet tiles) : gl_(gl), tiles_(std::move(tiles)) {}
  TileTexture(const TileTexture&) = delete;
  TileTexture& operator=(const TileTexture&) = delete;
  ~TileTexture();

  // How many tiles there are: a tile index is 0 up to this, exclusive.
  int count() const { return tiles_.count; }
  // Draws and uploads the tiles the first time it is called.
  void make();

 private:
  const Gl& gl_;
  platform::TileSet tiles_;
  GLuint texture_ = 0;
};

}  // namespace velquor::render
