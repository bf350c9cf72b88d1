// The renderer every backend shares: each frame it clears the screen, draws
// the scene's boxes with depth testing, then its widgets on top. It uses only
// GL ES 3.0 / WebGL2 functions, loaded through the backend's loader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl_api.h"
#include "engine/render/tile_set.h"

namespace velquor::render {

// The GL context the renderer draws with.
struct RenderTarget {
  bool desktopGl = false;  // a GL 3.3 core context, not GLES
  // For a window whose framebuffer is plain RGBA8 (a browser canvas asked
  // for no antialiasing): the renderer smooths edges with multisampled
  // buffers of its own, made at once at `drawable` pixels, the first frame's.
  bool ownMultisampling = false;
  platform::Vec2 drawable{1, 1};
};

class SceneRenderer {
 public:
  // Null with the reason in `error` when a GL function, the font (TrueType
  // bytes) or the game's tiles are missing. The shader programs are built
  // while the first frames are made, the first frame's own first.
  static std::unique_ptr<SceneRenderer> create(GlLoader loader, const RenderTarget& target,
                                               std::vector<unsigned char> font, TileSet tiles,
                                               std::string& error);
  ~SceneRenderer();

  // Draws the engine's scene into a drawable of `drawable` pixels; false, with
  // the compiler's message in `error`, when a shader program it needs did not
  // build.
  bool draw(const engine::Engine& engine, platform::Vec2 drawable, std::string& error);

 private:
  struct Passes;
  SceneRenderer();
  void drawScene(const engine::Engine& engine, const engine::Scene& scene);

  Gl gl_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace velquor::render
