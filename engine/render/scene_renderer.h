// The renderer every backend shares: each frame it clears the screen, draws
// the scene's boxes with depth testing, then its widgets on top. It uses only
// GL ES 3.0 / WebGL2 functions, loaded through the backend's loader. Unless
// its checks wait (ProgramChecks), every shader program is started at
// creation, so that the driver builds them while the game starts, and a frame
// whose programs are not built yet is not drawn, rather than waiting for them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/gl_api.h"
#include "engine/render/shader_program.h"
#include "platform/tile_set.h"

namespace velquor::render {

// The GL context the renderer draws with.
struct RenderTarget {
  bool desktopGl = false;  // a GL 3.3 core context, not GLES
  // For a window whose framebuffer is plain RGBA8 (a browser canvas asked
  // for no antialiasing): the renderer smooths edges (the boxes', the
  // widgets' rounded corners) with multisampled buffers of its own, made at
  // once at `drawable` pixels, the first frame's.
  bool ownMultisampling = false;
  platform::Vec2 drawable{1, 1};
  // How the renderer learns that a shader program is built.
  ProgramChecks programChecks = ProgramChecks::wait;
};

// What draw() came to.
enum class DrawResult {
  drawn,
  // A shader program the frame needs is still being built: nothing was
  // drawn, and the window shows what it showed. Never when the checks wait.
  programsBuilding,
  failed,
};

class SceneRenderer {
 public:
  // Null with the reason in `error` when a GL function, the font (TrueType
  // bytes) or the game's tiles are missing. The driver starts on the first
  // frame's shader program first; where the checks wait, on the others when
  // the second frame begins.
  static std::unique_ptr<SceneRenderer> create(GlLoader loader, const RenderTarget& target,
                                               std::vector<unsigned char> font, platform::TileSet tiles,
                                               std::string& error);
  ~SceneRenderer();

  // Draws the engine's scene into a drawable of `drawable` pixels; failed,
  // with the compiler's message in `error`, when a shader program it needs
  // did not build.
  DrawResult draw(const engine::Engine& engine, platform::Vec2 drawable, std::string& error);

 private:
  struct Passes;
  SceneRenderer();
  void drawScene(const engine::Engine& engine, const engine::Scene& scene);

  Gl gl_;
  std::unique_ptr<Passes> passes_;
};

}  // namespace velquor::render
