/*
 * Uploads all tiles as the layers of one texture array, with a mip chain computed on the CPU.
 * make() has the tile set draw level 0, then uploads and halves until a level is one texel wide; a
 * non-zero texture_ makes later calls return at once.
 */
#include "engine/render/tile_texture.h"

#include <vector>

namespace velquor::render {

namespace {

// The next mip level of every tile: each texel the mean of a 2x2 block.
// Made here because GL's own mipmap generation costs a software rasteriser
// tens of milliseconds of shader compiling at start-up.
std::vector<unsigned char> halved(const std::vector<unsigned char>& tiles, int count, int size) {
  // With a side that is a power of two and at least 2, every block is whole. Blocks stay within
  // their tile, so neighbouring tiles do not bleed into each other.
  const int half = size / 2;
  std::vector<unsigned char> out(static_cast<std::size_t>(count) * half * half * 4);
  auto texel = [&](int tile, int row, int column, int channel) -> int {
    return tiles[((static_cast<std::size_t>(tile) * size + row) * size + column) * 4 + channel];
  };
  auto next = out.begin();
  for (int tile = 0; tile < count; ++tile)
    for (int row = 0; row < half; ++row)
      for (int column = 0; column < half; ++column)
        for (int channel = 0; channel < 4; ++channel) {
          // Adding 2 before dividing rounds to nearest: 10, 10, 10 and 12 sum to 42 and give 11,
          // not 10.
          const int sum = texel(tile, 2 * row, 2 * column, channel) +
                          texel(tile, 2 * row, 2 * column + 1, channel) +
                          texel(tile, 2 * row + 1, 2 * column, channel) +
                          texel(tile, 2 * row + 1, 2 * column + 1, channel);
          *next++ = static_cast<unsigned char>((sum + 2) / 4);
        }
  return out;
}

}  // namespace

void TileTexture::make() {
  if (texture_) return;
  gl_.GenTextures(1, &texture_);
  gl_.ActiveTexture(GL_TEXTURE0 + kTilesUnit);
  gl_.BindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<unsigned char> level = tiles_.draw();
  // The mipmapped filter below needs the chain complete down to 1x1; a side of 64 makes seven
  // levels, 0 to 6.
  for (int size = tiles_.size, index = 0;; size /= 2, ++index) {
    gl_.TexImage3D(GL_TEXTURE_2D_ARRAY, index, GL_RGBA8, size, size, tiles_.count, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, level.data());
    if (size == 1) break;
    level = halved(level, tiles_.count, size);
  }
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The array stays bound to its own unit, and unit 0 is active again for code that binds there.
  gl_.ActiveTexture(GL_TEXTURE0);
}

TileTexture::~TileTexture() { gl_.DeleteTextures(1, &texture_); }

}  // namespace velquor::render
