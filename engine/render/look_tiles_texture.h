// The looks' tiles as one GL texture array, bound to its own texture unit for
// the whole life of the renderer; the cubes and the swatches sample it. It is
// drawn when first needed: the first frame (the cube's reveal starts empty)
// then goes up without waiting for it.
#pragma once

#include "engine/render/gl_api.h"

namespace velquor::render {

inline constexpr int kLookTilesUnit = 1;

class LookTilesTexture {
 public:
  explicit LookTilesTexture(const Gl& gl) : gl_(gl) {}
  LookTilesTexture(const LookTilesTexture&) = delete;
  LookTilesTexture& operator=(const LookTilesTexture&) = delete;
  ~LookTilesTexture();

  // Draws and uploads the tiles the first time it is called.
  void make();

 private:
  const Gl& gl_;
  GLuint texture_ = 0;
};

}  // namespace velquor::render
