#include "engine/web/loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/game.h"
#include "engine/render/scene_renderer.h"
#include "engine/web/button_mirror.h"
#include "engine/web/embedded_font.h"
#include "engine/web/host.h"
#include "engine/web/input.h"
#include "engine/web/store_file.h"
#include "engine/web/store_notice.h"
#include "engine/web/test_hook.h"
#include "engine/web/window.h"

namespace velquor::web {

namespace {

constexpr const char* kCanvas = "#game";
// How long before a due frame the loop starts waiting in animation frames.
constexpr double kAnimationFramesAhead = 0.1;
// How long the first frame's drawing is tried task after task; after that
// (a driver that takes this long will take longer) once an animation frame.
constexpr double kFirstDrawingTriedInTasks = 0.5;

// Runs `method` of `self` in a task of its own, queued after those waiting:
// a zero-delay macrotask (a timer is no such thing: browsers hold nested
// timers back by milliseconds). Start-up goes in pieces this short, so that
// the page answers in between, and none waits for an animation frame.
template <auto method, typename T>
void inNextTask(T* self) {
  emscripten_set_immediate([](void* object) { (static_cast<T*>(object)->*method)(); }, self);
}

// The renderer on the canvas's current WebGL2 context; null, with the page
// saying why, when it cannot draw there. The browser builds shader programs
// in its GPU process: the renderer asks whether they are built rather than
// waiting for them, through KHR_parallel_shader_compile where the browser
// offers it, else through fences.
std::unique_ptr<render::SceneRenderer> makeRenderer(const Window& window, const platform::TileSet& tiles) {
  const render::ProgramChecks checks =
      emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(), "KHR_parallel_shader_compile")
          ? render::ProgramChecks::completionStatus
          : render::ProgramChecks::fence;
  std::string error;
  auto renderer = render::SceneRenderer::create(
      webGlFunction, {.ownMultisampling = true, .drawable = window.size(), .programChecks = checks},
      embeddedFont(), tiles, error);
  if (!renderer) showNoWebGl2("the renderer cannot start: " + error);
  return renderer;
}

// The canvas's WebGL2 context and the renderer on it.
std::unique_ptr<render::SceneRenderer> makeContextAndRenderer(const Window& window,
                                                              const platform::TileSet& tiles) {
  if (window.makeWebGl2Context()) return makeRenderer(window, tiles);
  showNoWebGl2("no WebGL2 context for the canvas");
  return nullptr;
}

// Everything the page runs, made once and kept until the page goes. It
// starts in tasks of its own (run()); the frame loop starts only when there
// is a renderer.
struct WebGame {
  explicit WebGame(const platform::GameDescription& description)
      : game(description, host,
             openStoreFile(
                 {.merge = description.mergeSaves,
                  .log = [this](auto line) { log(line); },
                  .refused = [this](bool refused) { showStoreRefused(host.systemLanguage(), refused); },
                  .changedElsewhere =
                      [this](const auto& file) {
                        // What another tab saved (a kept board) shows at once.
                        store.takeOutsideChanges(file);
                        drawAgain();
                      }})) {
    inNextTask<&WebGame::startRenderer>(this);
  }

  void startRenderer() {
    renderer = makeContextAndRenderer(window, game.description().tiles);
    if (renderer) inNextTask<&WebGame::startGame>(this);
  }

  void startGame() {
    window.onResize([this](platform::Vec2 size, float ratio) {
      engine.resize(size, ratio);
      loop.wake();
    });
    // The game goes on without drawing while the context is lost; a new
    // renderer makes every GL object again on the restored one, and the next
    // frame draws the same screen.
    window.onContextLoss([this] { renderer.reset(); },
                         [this] {
                           renderer = makeRenderer(window, game.description().tiles);
                           drawAgain();
                         });
    game.start();
    hook = std::make_unique<TestHook>(engine, window, loop, game.description().tiles,
                                      game.description().screens, [this] { return renderer != nullptr; });
    loop.start();
  }

  // False when the frame is not to be drawn: the page reloads into an update.
  bool update(double now) {
    const int scenesBefore = engine.scenesBuilt();
    engine.frame(now);
    // A scene reload (a new puzzle, a restart, a pick) is the moment for an
    // update: nothing of a puzzle is lost.
    if (scenesBefore > 0 && engine.scenesBuilt() != scenesBefore) {
      store.save();
      if (takeUpdate()) return false;
    }
    const std::string& finishedKey = game.description().finishedKey;
    if (!keepAsked && !finishedKey.empty() && store.read(finishedKey) > 0) {
      askToKeepStorage();
      keepAsked = true;
    }
    mirror.update();
    return true;
  }

  DrawOutcome draw() {
    if (!renderer) return DrawOutcome::skipped;
    std::string error;
    switch (renderer->draw(engine, window.size(), error)) {
      case render::DrawResult::drawn:
        return DrawOutcome::drawn;
      case render::DrawResult::programsBuilding:
        return DrawOutcome::pending;
      case render::DrawResult::failed:
        break;
    }
    showNoWebGl2("the renderer cannot draw: " + error);
    return DrawOutcome::failed;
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

  // Sized before the context is made, so the browser allocates one drawing
  // buffer rather than a small one and then the real one.
  Window window{kCanvas};
  // Made in the first task, before the game is set up, so that the GPU
  // makes the renderer's buffers and shader programs meanwhile.
  std::unique_ptr<render::SceneRenderer> renderer;
  WebHost host;
  engine::Game game;
  engine::Engine& engine = game.engine();
  engine::SettingsStore& store = game.store();
  MainLoop loop{[this](double now) { return update(now); }, [this] { return draw(); },
                [this] { return engine.nextFrameDue(); }};
  BrowserInput input{window, engine.events(), [this] { loop.wake(); }};
  ButtonMirror mirror{engine, window, [this] { loop.wake(); }};
  WhenPageHides saveWhenHidden{[this] { store.save(); }};
  BackButton backButton{[this] { back(); }};
  bool keepAsked = false;  // navigator.storage.persist() is asked for once
  std::unique_ptr<TestHook> hook;
};

}  // namespace

int run(const platform::GameDescription& game) {
  new WebGame(game);  // lives as long as the page
  return 0;
}

// ---- The frame loop

namespace {
double seconds() { return emscripten_get_now() / 1000.0; }
}  // namespace

MainLoop::MainLoop(std::function<bool(double)> update, std::function<DrawOutcome()> draw,
                   std::function<double()> nextDue)
    : update_(std::move(update)), draw_(std::move(draw)), nextDue_(std::move(nextDue)) {}

void MainLoop::start() {
  started_ = true;
  inNextTask<&MainLoop::runFirstFrame>(this);
}

void MainLoop::runFirstFrame() {
  if (framesRun_ == 0) update();  // unless an animation frame ran it first
  firstDrawingTriedUntil_ = seconds() + kFirstDrawingTriedInTasks;
  inNextTask<&MainLoop::drawFirstFrame>(this);
}

void MainLoop::drawFirstFrame() {
  if (drawDue_) draw();
  if (drawDue_ && framesDrawn_ == 0 && !ended_ && seconds() < firstDrawingTriedUntil_)
    return inNextTask<&MainLoop::drawFirstFrame>(this);
  schedule();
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
        loop.animationFrame();
        return false;
      },
      this);
}

void MainLoop::animationFrame() {
  if (nextDue_() <= seconds()) update();
  if (drawDue_) draw();
  schedule();
}

void MainLoop::update() {
  ++framesRun_;
  if (update_(seconds())) drawDue_ = true;
}

void MainLoop::draw() {
  switch (draw_()) {
    case DrawOutcome::drawn:
      drawDue_ = false;
      if (++framesDrawn_ == 1) showFirstFrameDrawn();
      return;
    case DrawOutcome::skipped:
      drawDue_ = false;
      return;
    case DrawOutcome::pending:
      return;
    case DrawOutcome::failed:
      drawDue_ = false;
      ended_ = true;
      return;
  }
}

// A pending drawing is tried again in the next animation frame. A pause
// shorter than a few frames (the reveal's) is waited out in animation frames
// that draw nothing, so that it ends at the first one after its time, as a
// routine's pause should; a longer one in a timer, which may fire late on a
// busy page, set to wake the loop that much early.
void MainLoop::schedule() {
  if (ended_) return;
  if (timer_) emscripten_clear_timeout(timer_);
  timer_ = 0;
  if (drawDue_) return wake();
  const double wait = nextDue_() - seconds();
  if (wait <= kAnimationFramesAhead) return wake();
  if (!std::isfinite(wait)) return;
  timer_ = emscripten_set_timeout([](void* self) { static_cast<MainLoop*>(self)->wake(); },
                                  (wait - kAnimationFramesAhead) * 1000, this);
}

}  // namespace velquor::web
