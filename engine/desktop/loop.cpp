#include "engine/desktop/loop.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "engine/desktop/host.h"
#include "engine/desktop/input.h"
#include "engine/desktop/store_file.h"
#include "engine/desktop/window.h"
#include "engine/game.h"
#include "engine/render/scene_renderer.h"

namespace velquor::desktop {

namespace {

constexpr double kPacedFrameSeconds = 1.0 / 60;
// The longest sleep between checks of the quit signals: a signal that lands
// just before the wait begins is seen this late at worst.
constexpr double kLongestSleepSeconds = 0.25;

bool readFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

class DesktopGame {
 public:
  DesktopGame(const platform::GameDescription& description, const DesktopOptions& options, DesktopHost& host,
              Window& window, render::SceneRenderer& renderer, std::unique_ptr<engine::StoreFile> storeFile)
      : options_(options),
        host_(host),
        window_(window),
        renderer_(renderer),
        game_(description, host_, std::move(storeFile), std::random_device()()),
        engine_(game_.engine()),
        store_(game_.store()),
        figures_(options.frames) {
    whenDisplayIsLost([this] { return store_.saveAtQuit() ? 1 : 3; });
  }
  ~DesktopGame() { whenDisplayIsLost({}); }

  // Frames on demand: a frame runs and is drawn only when the engine says it
  // can change the screen (input, a start, a routine due, a resize or expose);
  // in between the loop sleeps in SDL_WaitEventTimeout, and while the window
  // is minimised or hidden it runs nothing. A run that counts frames for its
  // figures draws every frame.
  int run() {
    game_.start();
    fitToWindow();
    start_ = seconds();
    double nextFrame = start_;
    int code = 0;
    while (!quit_) {
      waitForWork();
      const double now = seconds() - start_;
      if (quit_ || (!measuring() && (hidden_ || engine_.nextFrameDue() > now))) continue;
      engine_.frame(now);
      // The desktop renderer waits for its programs: a draw is drawn or failed.
      if (std::string error;
          renderer_.draw(engine_, window_.drawableSize(), error) != render::DrawResult::drawn) {
        host_.log("cannot draw: " + error);
        code = 1;
        break;
      }
      window_.swap();
      ++drawn_;
      if (options_.logFrames)
        host_.log("frame " + std::to_string(drawn_) + " drawn at " + std::to_string(now));
      if (measuring() && figures_.swapped()) quit_ = true;
      if (!window_.vsync() && !measuring()) nextFrame = pace(nextFrame);
    }
    // A quit whose progress is not in the file says so and does not end as a success.
    if (!store_.saveAtQuit() && code == 0) code = 3;
    if (measuring() && code == 0) figures_.report();
    return code;
  }

 private:
  bool measuring() const { return options_.frames > 0; }

  // Handles every waiting event, after sleeping until the first one or until
  // the next frame is due when none is due now.
  void waitForWork() {
    SDL_Event event;
    if (!measuring()) {
      const double due = hidden_ ? kNever : engine_.nextFrameDue();
      const double sleep = std::min(due - (seconds() - start_), kLongestSleepSeconds);
      if (sleep > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep * 1000)))) handle(event);
    }
    while (SDL_PollEvent(&event)) handle(event);
    if (quitSignalled()) quit_ = true;
  }

  void fitToWindow() {
    const platform::Vec2 points = window_.windowSize();
    const platform::Vec2 pixels = window_.drawableSize();
    input_.setGeometry(points, pixels);
    engine_.resize(pixels, points.x > 0 ? pixels.x / points.x : 1);
  }

  // Without vsync, sleeps until the next 1/60 s so that a stretch of frames
  // (a drag, the reveal) does not spin a core.
  static double pace(double nextFrame) {
    nextFrame += kPacedFrameSeconds;
    const double now = seconds();
    if (nextFrame > now)
      SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000));
    else
      nextFrame = now;
    return nextFrame;
  }

  void handle(const SDL_Event& event) {
    if (input_.handle(event, engine_.events())) return;
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        store_.save();
        break;
      case SDL_WINDOWEVENT:
        handleWindow(event.window.event);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window_.toggleFullscreen();
        break;
      default:
        break;
    }
  }

  void handleWindow(Uint8 change) {
    switch (change) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_.keepOnScreen();
        fitToWindow();
        break;
      case SDL_WINDOWEVENT_MOVED:
        window_.keepOnScreen();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        store_.save();
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_EXPOSED:
        hidden_ = false;
        engine_.requestFrame();
        break;
      default:
        break;
    }
  }

  static constexpr double kNever = std::numeric_limits<double>::infinity();

  const DesktopOptions& options_;
  DesktopHost& host_;
  Window& window_;
  render::SceneRenderer& renderer_;
  engine::Game game_;
  engine::Engine& engine_;
  engine::SettingsStore& store_;
  SdlInput input_;
  FrameFigures figures_;
  double start_ = 0;
  std::int64_t drawn_ = 0;
  bool hidden_ = false;
  bool quit_ = false;
};

int failStart(DesktopHost& host, const std::string& reason) {
  host.log(reason);
  SDL_Quit();
  return 1;
}

// SDL falls back to a driver that shows nothing when no display answers; a
// game nobody can see is no start, unless someone asked for it by name.
bool videoDriverShows(std::string& error) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && name == asked) return true;
  error = "no display to open a window on (SDL chose its \"" + name +
          "\" video driver; set SDL_VIDEODRIVER=" + name + " to run without one)";
  return false;
}

}  // namespace

int run(const platform::GameDescription& game, const DesktopOptions& options) {
  catchQuitSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, options.mouseTouch ? "1" : "0");
  DesktopHost host(options.language, options.reduceMotion);
  // A store path given by mistake is a bad command line: said before anything starts.
  engine::StoreOpening store =
      openStoreFile(options.storePath, [&host](std::string_view line) { host.log(line); });
  if (!store.file && !options.storePath.empty()) {
    host.log("--store " + options.storePath + ": " + store.error);
    return 2;
  }
  if (!store.file) host.log("settings store: " + store.error + "; progress is kept in memory only");
  std::vector<unsigned char> font;
  if (!readFile(VELQUOR_FONT_PATH, font))
    return failStart(host, std::string("cannot read the font ") + VELQUOR_FONT_PATH +
                               " (install fonts-dejavu-core, or build with -DVELQUOR_FONT=PATH)");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return failStart(host, std::string("cannot start SDL: ") + SDL_GetError());
  std::string error;
  if (!videoDriverShows(error)) return failStart(host, error);
  auto window = Window::open({game.title, options.width, options.height, options.frames == 0}, error);
  if (!window) return failStart(host, "cannot open a window with GL ES 3.0 or GL 3.3: " + error);
  host.log(window->description() + (window->vsync() ? ", vsync" : ", no vsync"));
  auto renderer =
      render::SceneRenderer::create([](const char* name) { return SDL_GL_GetProcAddress(name); },
                                    {.desktopGl = window->desktopGl()}, std::move(font), game.tiles, error);
  if (!renderer) return failStart(host, "cannot draw: " + error);
  const int code = DesktopGame(game, options, host, *window, *renderer, std::move(store.file)).run();
  renderer.reset();
  window.reset();
  SDL_Quit();
  return code;
}

int run(const platform::GameDescription& game, int argc, char** argv) {
  const std::string path = argc > 0 ? argv[0] : "velquor";
  const std::string program = path.substr(path.find_last_of('/') + 1);
  const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", program.c_str(), parsed.error.c_str(), program.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(optionsHelp(program, game.summary).c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::fputs(game.version.empty() ? (program + "\n").c_str() : game.version.c_str(), stdout);
    return 0;
  }
  return run(game, parsed.options);
}

// ---- Figures of a run that stops after a set number of frames

namespace {

// Frames left out of the rate while caches and the driver settle.
constexpr int kWarmUpFrames = 30;

std::int64_t nanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

bool FrameFigures::swapped() {
  ++swapped_;
  lastNs_ = nanoseconds(CLOCK_MONOTONIC);
  if (swapped_ == 1) firstFrameNs_ = nanoseconds(CLOCK_REALTIME);
  if (swapped_ == 1 || swapped_ == kWarmUpFrames) warmStartNs_ = lastNs_;
  return swapped_ >= frames_;
}

void FrameFigures::report() const {
  const int counted = swapped_ > kWarmUpFrames ? swapped_ - kWarmUpFrames : swapped_ - 1;
  const double seconds = static_cast<double>(lastNs_ - warmStartNs_) / 1e9;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "figures: first-frame-ns=%lld frames=%d fps=%.1f peak-rss-kb=%ld\n",
               static_cast<long long>(firstFrameNs_), swapped_, seconds > 0 ? counted / seconds : 0.0,
               usage.ru_maxrss);
}

}  // namespace velquor::desktop
