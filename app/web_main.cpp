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
  explicit WebGame(std::unique_ptr<SceneRenderer> sceneRenderer) : renderer(std::move(sceneRenderer)) {
    engine.addScene(std::string(velquor::kSpel1), velquor::buildSpel1);
    engine.loadScene(velquor::kSpel1);
  }

  void log(std::string_view line) { host.log(line); }

  WebHost host;
  SettingsStore store{velquor::engine::openLocalStorageStore(kStoreKey, [this](auto line) { log(line); }),
                      [this](auto line) { log(line); }};
  Engine engine{host, store};
  Canvas canvas{kCanvas, [this](Vec2 size, float ratio) { engine.resize(size, ratio); }};
  std::unique_ptr<SceneRenderer> renderer;
  InputForwarder input{canvas, engine.events()};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  MainLoop loop{[this](double now) {
    engine.frame(now);
    renderer->draw(engine, canvas.size());
  }};
  TestHook hook{engine, canvas, loop};
};

}  // namespace

int main() {
  if (!velquor::engine::makeWebGl2Context(kCanvas)) {
    velquor::engine::showCannotRun("Velquor needs WebGL2, which this browser does not offer.");
    return 1;
  }
  std::string error;
  auto renderer = SceneRenderer::create(velquor::engine::webGlFunction, /*desktopGl=*/false,
                                        velquor::engine::embeddedFont(), error);
  if (!renderer) {
    velquor::engine::showCannotRun("Velquor cannot draw here: " + error);
    return 1;
  }
  new WebGame(std::move(renderer));  // lives as long as the page
  return 0;
}
