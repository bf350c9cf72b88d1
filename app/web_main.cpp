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

// Everything the page runs, made once and kept until the page goes.
struct WebGame {
  WebGame() {
    engine.addScene(std::string(velquor::kSpel1), velquor::buildSpel1);
    engine.loadScene(velquor::kSpel1);
  }

  // Makes the WebGL2 context and the renderer, then starts the frame loop;
  // false, with the page saying why, when this browser cannot run the game.
  bool start() {
    if (!velquor::engine::makeWebGl2Context(kCanvas)) {
      velquor::engine::showCannotRun("Velquor needs WebGL2, which this browser does not offer.");
      return false;
    }
    std::string error;
    renderer = SceneRenderer::create(velquor::engine::webGlFunction, /*desktopGl=*/false,
                                     velquor::engine::embeddedFont(), error);
    if (!renderer) {
      velquor::engine::showCannotRun("Velquor cannot draw here: " + error);
      return false;
    }
    loop = std::make_unique<MainLoop>([this](double now) {
      engine.frame(now);
      std::string error;
      if (renderer->draw(engine, canvas.size(), error)) return true;
      velquor::engine::showCannotRun("Velquor cannot draw here: " + error);
      return false;
    });
    hook = std::make_unique<TestHook>(engine, canvas, *loop);
    return true;
  }

  void log(std::string_view line) { host.log(line); }

  WebHost host;
  SettingsStore store{velquor::engine::openLocalStorageStore(kStoreKey, [this](auto line) { log(line); }),
                      [this](auto line) { log(line); }};
  Engine engine{host, store};
  // Sized before the context is made, so the browser allocates one drawing
  // buffer rather than a small one and then the real one.
  Canvas canvas{kCanvas, [this](Vec2 size, float ratio) { engine.resize(size, ratio); }};
  InputForwarder input{canvas, engine.events()};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  std::unique_ptr<SceneRenderer> renderer;
  std::unique_ptr<MainLoop> loop;
  std::unique_ptr<TestHook> hook;
};

}  // namespace

int main() {
  auto* game = new WebGame();  // lives as long as the page
  return game->start() ? 0 : 1;
}
