// The renderer every backend shares: each frame it clears the screen, draws
// the scene's cubes with depth testing, then its widgets on top. It uses only
// GL ES 3.0 / WebGL2 functions, loaded through the backend's loader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl_api.h"

namespace velquor::render {

class SceneRenderer {
 public:
  // Null with the reason in `error` when a GL function or the font (TrueType
  // bytes) is missing. `desktopGl`: a GL 3.3 core context, not GLES. The
  // shader programs are built while the first frames are made, the first
  // frame's own first.
  static std::unique_ptr<SceneRenderer> create(GlLoader loader, bool desktopGl,
                                               std::vector<unsigned char> font, std::string& error);
  ~SceneRenderer();

  // Draws the engine's scene into a drawable of `drawable` pixels; false, with
  // the compiler's message in `error`, when a shader program it needs did not
  // build.
  bool draw(const engine::Engine& engine, platform::Vec2 drawable, std::string& error);

 private:
  struct Passes;
  SceneRenderer();

  Gl gl_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace velquor::render
