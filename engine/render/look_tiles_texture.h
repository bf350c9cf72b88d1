// The looks' tiles as one GL texture array, bound to its own texture unit for
// the whole life of the renderer; the cubes and the swatches sample it.
#pragma once

#include "engine/render/gl_api.h"

namespace velquor::render {

inline constexpr int kLookTilesUnit = 1;

class LookTilesTexture {
 public:
  explicit LookTilesTexture(const Gl& gl);
  LookTilesTexture(const LookTilesTexture&) = delete;
  LookTilesTexture& operator=(const LookTilesTexture&) = delete;
  ~LookTilesTexture();

 private:
  const Gl& gl_;
  GLuint texture_ = 0;
};

}  // namespace velquor::render
