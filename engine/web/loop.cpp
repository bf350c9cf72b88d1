#include "engine/web/loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/scene_renderer.h"
#include "engine/settings_store.h"
#include "engine/web/button_mirror.h"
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
// How long before a due frame the loop starts waiting in animation frames.
constexpr double kAnimationFramesAhead = 0.1;

// The renderer on the canvas's current WebGL2 context; null, with the page
// saying why, when it cannot draw there.
std::unique_ptr<render::SceneRenderer> makeRenderer(const Window& window, const render::TileSet& tiles) {
  std::string error;
  auto renderer = render::SceneRenderer::create(
      webGlFunction, {.ownMultisampling = true, .drawable = window.size()}, embeddedFont(), tiles, error);
  if (!renderer) showNoWebGl2("the renderer cannot start: " + error);
  return renderer;
}

// The canvas's WebGL2 context and the renderer on it.
std::unique_ptr<render::SceneRenderer> makeContextAndRenderer(const Window& window,
                                                              const render::TileSet& tiles) {
  if (window.makeWebGl2Context()) return makeRenderer(window, tiles);
  showNoWebGl2("no WebGL2 context for the canvas");
  return nullptr;
}

// Everything the page runs, made once and kept until the page goes; the
// frame loop starts only when there is a renderer.
struct WebGame {
  explicit WebGame(const engine::GameDescription& description)
      : game(description),
        store(
            openStoreFile(kStoreKey, [this](auto line) { log(line); }), [this](auto line) { log(line); },
            game.mergeSaves) {
    if (!renderer) return;
    window.onResize([this](platform::Vec2 size, float ratio) {
      engine.resize(size, ratio);
      loop.wake();
    });
    // The game goes on without drawing while the context is lost; a new
    // renderer makes every GL object again on the restored one, and the next
    // frame draws the same screen.
    window.onContextLoss([this] { renderer.reset(); },
                         [this] {
                           renderer = makeRenderer(window, game.tiles);
                           drawAgain();
                         });
    engine::startGame(engine, game);
    hook = std::make_unique<TestHook>(engine, window, loop, game.tiles, game.screens,
                                      [this] { return renderer != nullptr; });
    loop.start();
  }

  bool frame(double now) {
    const int scenesBefore = engine.scenesBuilt();
    engine.frame(now);
    // A scene reload (a new puzzle, a restart, a pick) is the moment for an
    // update: nothing of a puzzle is lost.
    if (scenesBefore > 0 && engine.scenesBuilt() != scenesBefore) {
      store.save();
      if (takeUpdate()) return true;
    }
    if (!keepAsked && !game.finishedKey.empty() && store.read(game.finishedKey) > 0) {
      askToKeepStorage();
      keepAsked = true;
    }
    mirror.update();
    std::string error;
    if (!renderer || renderer->draw(engine, window.size(), error)) return true;
    showNoWebGl2("the renderer cannot draw: " + error);
    return false;
  }

  // The phone's Back reaches the game as the platform's Back; what a puzzle
  // holds is saved first, as Back on the play screen leaves it.
  void back() {
    store.save();
    engine.events().back();
    loop.wake();
  }

  void drawAgain() {
    engine.requestFrame();
    loop.wake();
  }

  void log(std::string_view line) { host.log(line); }

  const engine::GameDescription game;
  // Sized before the context is made, so the browser allocates one drawing
  // buffer rather than a small one and then the real one.
  Window window{kCanvas};
  // Made before the rest, so that the GPU makes the renderer's buffers and
  // first shader program while the game is set up.
  std::unique_ptr<render::SceneRenderer> renderer = makeContextAndRenderer(window, game.tiles);
  WebHost host;
  engine::SettingsStore store;
  OtherTabs otherTabs{kStoreKey, store};
  engine::Engine engine{host, store};
  MainLoop loop{[this](double now) { return frame(now); }, [this] { return engine.nextFrameDue(); }};
  BrowserInput input{window, engine.events(), [this] { loop.wake(); }};
  ButtonMirror mirror{engine, window, [this] { loop.wake(); }};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  BackButton backButton{[this] { back(); }};
  bool keepAsked = false;  // navigator.storage.persist() is asked for once
  std::unique_ptr<TestHook> hook;
};

}  // namespace

int run(const engine::GameDescription& game) {
  const auto* running = new WebGame(game);  // lives as long as the page
  return running->renderer ? 0 : 1;
}

// ---- The frame loop

namespace {
double seconds() { return emscripten_get_now() / 1000.0; }
}  // namespace

MainLoop::MainLoop(std::function<bool(double)> frame, std::function<double()> nextDue)
    : frame_(std::move(frame)), nextDue_(std::move(nextDue)) {}

void MainLoop::start() {
  started_ = true;
  step();
}

void MainLoop::wake() {
  if (!started_ || ended_ || frameAsked_) return;
  if (timer_) emscripten_clear_timeout(timer_);
  timer_ = 0;
  frameAsked_ = true;
  emscripten_request_animation_frame(
      [](double, void* self) -> EM_BOOL {
        auto& loop = *static_cast<MainLoop*>(self);
        loop.frameAsked_ = false;
        if (loop.nextDue_() <= seconds())
          loop.step();
        else
          loop.schedule();
        return false;
      },
      this);
}

void MainLoop::step() {
  if (!frame_(seconds())) {
    ended_ = true;
    return;
  }
  if (++frames_ == 1) showFirstFrameDrawn();
  schedule();
}

// A pause shorter than a few frames (the reveal's) is waited out in animation
// frames that draw nothing, so that it ends at the first one after its time,
// as a routine's pause should; a longer one in a timer, which may fire late
// on a busy page, set to wake the loop that much early.
void MainLoop::schedule() {
  const double wait = nextDue_() - seconds();
  if (wait <= kAnimationFramesAhead) return wake();
  if (!std::isfinite(wait)) return;
  timer_ = emscripten_set_timeout([](void* self) { static_cast<MainLoop*>(self)->wake(); },
                                  (wait - kAnimationFramesAhead) * 1000, this);
}

}  // namespace velquor::web
