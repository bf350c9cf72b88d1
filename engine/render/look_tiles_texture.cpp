/*
 * Has the look tiles drawn on the CPU and uploads them as the layers of one mipmapped texture
 * array, left bound to its own unit.
 */
#include "engine/render/look_tiles_texture.h"

#include "engine/render/puzzle_looks.h"

namespace velquor::render {

LookTilesTexture::LookTilesTexture(const Gl& gl) : gl_(gl) {
  const auto tiles = drawLookTiles();
  gl_.GenTextures(1, &texture_);
  gl_.ActiveTexture(GL_TEXTURE0 + kLookTilesUnit);
  gl_.BindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kLookTileSize, kLookTileSize, kLookTiles, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, tiles.data());
  gl_.GenerateMipmap(GL_TEXTURE_2D_ARRAY);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps linear filtering at a tile's border from blending in the opposite edge.
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Later binds that assume unit 0 then leave the array in place.
  gl_.ActiveTexture(GL_TEXTURE0);
}

LookTilesTexture::~LookTilesTexture() { gl_.DeleteTextures(1, &texture_); }

}  // namespace velquor::render
