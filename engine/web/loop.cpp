#include "engine/web/loop.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "engine/render/scene_renderer.h"
#include "engine/settings_store.h"
#include "engine/web/embedded_font.h"
#include "engine/web/host.h"
#include "engine/web/input.h"
#include "engine/web/store_file.h"
#include "engine/web/test_hook.h"
#include "engine/web/window.h"

namespace velquor::web {

namespace {

constexpr const char* kCanvas = "#game";
constexpr const char* kStoreKey = "velquor.settings";
constexpr int kEveryAnimationFrame = 0;

// The canvas's WebGL2 context and the renderer; null, with the page saying
// why, when this browser cannot run the game.
std::unique_ptr<render::SceneRenderer> makeRenderer(const Window& window) {
  if (!window.makeWebGl2Context()) {
    showCannotRun("Velquor needs WebGL2, which this browser does not offer.");
    return nullptr;
  }
  std::string error;
  auto renderer = render::SceneRenderer::create(
      webGlFunction, {.ownMultisampling = true, .drawable = window.size()}, embeddedFont(), error);
  if (!renderer) showCannotRun("Velquor cannot draw here: " + error);
  return renderer;
}

// Everything the page runs, made once and kept until the page goes; the
// frame loop starts only when there is a renderer.
struct WebGame {
  explicit WebGame(const engine::GameDescription& game) {
    if (!renderer) return;
    window.onResize([this](platform::Vec2 size, float ratio) { engine.resize(size, ratio); });
    engine::startGame(engine, game);
    loop = std::make_unique<MainLoop>([this](double now) {
      engine.frame(now);
      std::string error;
      if (renderer->draw(engine, window.size(), error)) return true;
      showCannotRun("Velquor cannot draw here: " + error);
      return false;
    });
    hook = std::make_unique<TestHook>(engine, window, *loop);
  }

  void log(std::string_view line) { host.log(line); }

  // Sized before the context is made, so the browser allocates one drawing
  // buffer rather than a small one and then the real one.
  Window window{kCanvas};
  // Made before the rest, so that the GPU makes the renderer's buffers and
  // first shader program while the game is set up.
  std::unique_ptr<render::SceneRenderer> renderer = makeRenderer(window);
  WebHost host;
  engine::SettingsStore store{openStoreFile(kStoreKey, [this](auto line) { log(line); }),
                              [this](auto line) { log(line); }};
  engine::Engine engine{host, store};
  BrowserInput input{window, engine.events()};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  std::unique_ptr<MainLoop> loop;
  std::unique_ptr<TestHook> hook;
};

}  // namespace

int run(const engine::GameDescription& game) {
  const auto* running = new WebGame(game);  // lives as long as the page
  return running->renderer ? 0 : 1;
}

// ---- The frame loop

MainLoop::MainLoop(std::function<bool(double)> frame) : frame_(std::move(frame)) {
  emscripten_set_main_loop_arg([](void* self) { static_cast<MainLoop*>(self)->step(); }, this,
                               kEveryAnimationFrame, /*simulate_infinite_loop=*/false);
  step();
}

void MainLoop::step() {
  if (!frame_(emscripten_get_now() / 1000.0)) {
    emscripten_cancel_main_loop();
    return;
  }
  if (++frames_ == 1) showFirstFrameDrawn();
}

}  // namespace velquor::web
