#include "engine/render/scene_renderer.h"

#include <optional>
#include <utility>

#include "engine/render/box_pass.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/multisample_target.h"
#include "engine/render/tile_texture.h"
#include "engine/render/widget_pass.h"

namespace velquor::render {

namespace {
constexpr float kBackground[3] = {0.114f, 0.133f, 0.188f};
}  // namespace

struct SceneRenderer::Passes {
  Passes(const Gl& gl, platform::TileSet tileSet)
      : tiles(gl, std::move(tileSet)), boxes(gl, tiles), widgets(gl, atlas, tiles) {}
  TileTexture tiles;
  GlyphAtlas atlas;
  BoxPass boxes;
  WidgetPass widgets;
  std::optional<MultisampleTarget> multisampled;
  int framesBegun = 0;  // counted up to the second, then left
};

namespace {
// The programs a first frame does not need.
void startLaterPrograms(BoxPass& boxes, WidgetPass& widgets, const Gl& gl) {
  boxes.startProgram();
  widgets.startPrograms();
  gl.Flush();
}
}  // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::create(GlLoader loader, const RenderTarget& target,
                                                     std::vector<unsigned char> font, platform::TileSet tiles,
                                                     std::string& error) {
  if (tiles.count < 1 || tiles.size < 1 || (tiles.size & (tiles.size - 1)) != 0 || !tiles.draw) {
    error = "the game's tile set is empty or not square tiles of a power of two";
    return nullptr;
  }
  std::unique_ptr<SceneRenderer> renderer(new SceneRenderer());
  std::string missing;
  if (!loadGl(renderer->gl_, loader, missing)) {
    error = "the GL context lacks " + missing;
    return nullptr;
  }
  renderer->passes_ = std::make_unique<Passes>(renderer->gl_, std::move(tiles));
  Passes& passes = *renderer->passes_;
  // The GPU's longest work first: it makes the buffers and the first frame's
  // program while the caller goes on.
  if (target.ownMultisampling) passes.multisampled.emplace(renderer->gl_).reserve(target.drawable);
  const ProgramContext programs{.desktopGl = target.desktopGl, .checks = target.programChecks};
  passes.widgets.init(programs);
  renderer->gl_.Flush();
  passes.boxes.init(programs);
  // A driver that is asked whether a program is built builds the others
  // while the game starts; one that builds as it is asked (the desktop's)
  // would hold the first frame back by them, so they start at the second.
  if (target.programChecks != ProgramChecks::wait) {
    startLaterPrograms(passes.boxes, passes.widgets, renderer->gl_);
    passes.framesBegun = 2;
  }
  if (!passes.atlas.load(std::move(font))) {
    error = "the font is not a TrueType font";
    return nullptr;
  }
  return renderer;
}

DrawResult SceneRenderer::draw(const engine::Engine& engine, platform::Vec2 drawable, std::string& error) {
  Passes& passes = *passes_;
  // The first frame is on its way: now the programs it did not need.
  if (passes.framesBegun < 2 && ++passes.framesBegun == 2)
    startLaterPrograms(passes.boxes, passes.widgets, gl_);
  const engine::Scene* scene = engine.scene();
  // Laid out and uploaded before asking for the shader programs, which the
  // driver may still be building.
  if (scene) {
    passes.boxes.prepare(*scene);
    passes.widgets.prepare(engine);
  }
  const Readiness boxes = passes.boxes.ready(error);
  if (boxes == Readiness::failed) return DrawResult::failed;
  const Readiness widgets = passes.widgets.ready(error);
  if (widgets == Readiness::failed) return DrawResult::failed;
  if (boxes == Readiness::building || widgets == Readiness::building) return DrawResult::programsBuilding;
  const Gl& gl = gl_;
  // The window's framebuffer is bound between frames.
  if (passes.multisampled) passes.multisampled->bind(drawable);
  gl.Viewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
  gl.ClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
  gl.DepthMask(GL_TRUE);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (scene) drawScene(engine, *scene);
  if (passes.multisampled) passes.multisampled->resolve();
  return DrawResult::drawn;
}

void SceneRenderer::drawScene(const engine::Engine& engine, const engine::Scene& scene) {
  Passes& passes = *passes_;
  const Gl& gl = gl_;

  // The box mesh lists each face's corners counter-clockwise as seen from outside.
  gl.Enable(GL_DEPTH_TEST);
  gl.Enable(GL_CULL_FACE);
  gl.CullFace(GL_BACK);
  gl.FrontFace(GL_CCW);
  gl.Disable(GL_BLEND);
  passes.boxes.draw(scene, engine.screenSize());

  gl.Disable(GL_DEPTH_TEST);
  gl.Disable(GL_CULL_FACE);
  gl.Enable(GL_BLEND);
  gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  passes.widgets.draw(engine.screenSize());
}

}  // namespace velquor::render
