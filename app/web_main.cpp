// The web game: the engine and the scene "Spel1" in the page's canvas, with
// touches and mouse from the browser, progress in localStorage (saved again
// whenever the page hides) and one frame per animation frame.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/scene_renderer.h"
#include "engine/settings_store.h"
#include "engine/web/canvas.h"
#include "engine/web/embedded_font.h"
#include "engine/web/input_forwarder.h"
#include "engine/web/local_storage_file.h"
#include "engine/web/main_loop.h"
#include "engine/web/page_status.h"
#include "engine/web/test_hook.h"
#include "engine/web/web_host.h"
#include "engine/web/webgl_context.h"
#include "engine/web/when_page_hides.h"
#include "scene/spel1.h"

namespace {

using velquor::engine::Canvas;
using velquor::engine::Engine;
using velquor::engine::InputForwarder;
using velquor::engine::MainLoop;
using velquor::engine::SettingsStore;
using velquor::engine::TestHook;
using velquor::engine::WebHost;
using velquor::engine::WhenPageHides;
using velquor::platform::Vec2;
using velquor::render::SceneRenderer;

constexpr const char* kCanvas = "#game";
constexpr const char* kStoreKey = "velquor.settings";

// The canvas's WebGL2 context and the renderer; null, with the page saying
// why, when this browser cannot run the game.
std::unique_ptr<SceneRenderer> makeRenderer(const Canvas& canvas) {
  if (!velquor::engine::makeWebGl2Context(canvas.selector())) {
    velquor::engine::showCannotRun("Velquor needs WebGL2, which this browser does not offer.");
    return nullptr;
  }
  std::string error;
  auto renderer = SceneRenderer::create(velquor::engine::webGlFunction,
                                        {.ownMultisampling = true, .drawable = canvas.size()},
                                        velquor::engine::embeddedFont(), error);
  if (!renderer) velquor::engine::showCannotRun("Velquor cannot draw here: " + error);
  return renderer;
}

// Everything the page runs, made once and kept until the page goes; the
// frame loop starts only when there is a renderer.
struct WebGame {
  WebGame() {
    if (!renderer) return;
    canvas.onResize([this](Vec2 size, float ratio) { engine.resize(size, ratio); });
    engine.addScene(std::string(velquor::kSpel1), velquor::buildSpel1);
    engine.loadScene(velquor::kSpel1);
    loop = std::make_unique<MainLoop>([this](double now) {
      engine.frame(now);
      std::string error;
      if (renderer->draw(engine, canvas.size(), error)) return true;
      velquor::engine::showCannotRun("Velquor cannot draw here: " + error);
      return false;
    });
    hook = std::make_unique<TestHook>(engine, canvas, *loop);
  }

  void log(std::string_view line) { host.log(line); }

  // Sized before the context is made, so the browser allocates one drawing
  // buffer rather than a small one and then the real one.
  Canvas canvas{kCanvas};
  // Made before the rest, so that the GPU makes the renderer's buffers and
  // first shader program while the game is set up.
  std::unique_ptr<SceneRenderer> renderer = makeRenderer(canvas);
  WebHost host;
  SettingsStore store{velquor::engine::openLocalStorageStore(kStoreKey, [this](auto line) { log(line); }),
                      [this](auto line) { log(line); }};
  Engine engine{host, store};
  InputForwarder input{canvas, engine.events()};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  std::unique_ptr<MainLoop> loop;
  std::unique_ptr<TestHook> hook;
};

}  // namespace

int main() {
  const auto* game = new WebGame();  // lives as long as the page
  return game->renderer ? 0 : 1;
}
