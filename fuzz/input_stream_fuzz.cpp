// Random streams of input on the real scene "Spel1": taps, drags, gestures of
// up to ten fingers, loose pointer, touch, wheel, Back, hover and undo events,
// clicks on any shown button in any order, presses on cubes, whole solutions
// (which start the dance), waits, screen resizes and scene reloads at any
// moment of the reveal and the dance, from an empty store or one with damaged
// values (kept boards and undo steps too). Nothing may crash or read outside an array, and unless the store
// held a damaged choice the current puzzle stays a puzzle number.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/levels.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"
#include "tests/support/expected_play.h"

namespace {

using velquor::driver::HeadlessGame;
using velquor::platform::Button;
using velquor::platform::Vec2;

constexpr int kMaxActions = 64;
constexpr int kMaxFingers = 10;

class Player {
 public:
  explicit Player(FuzzedDataProvider& input) : in_(input) {}

  void play() {
    if (in_.ConsumeBool()) damageStore();
    game_.start();
    for (int action = 0; action < kMaxActions && in_.remaining_bytes() > 0; ++action) {
      act();
      check();
    }
  }

 private:
  enum class Action {
    Tap,
    Drag,
    Fingers,
    LooseEvent,
    Click,
    TapButton,
    PressCube,
    Solve,
    Wait,
    Reload,
    Resize,
    kMaxValue = Resize
  };

  void act() {
    switch (in_.ConsumeEnum<Action>()) {
      case Action::Tap:
        game_.tap(point());
        break;
      case Action::Drag:
        fingers(1);
        break;
      case Action::Fingers:
        fingers(in_.ConsumeIntegralInRange(2, kMaxFingers));
        break;
      case Action::LooseEvent:
        looseEvent();
        break;
      case Action::Click:
        if (Button* button = shownButton()) {
          button->click();
          game_.clock().frame();
        }
        break;
      case Action::TapButton:
        if (Button* button = shownButton()) game_.tap(button->rect.centre());
        break;
      case Action::PressCube: {
        auto& cube = game_.cube(in_.ConsumeIntegralInRange(1, velquor::kCubeCount));
        if (cube.activeInHierarchy()) game_.press(cube, offset());
        break;
      }
      case Action::Solve:
        solve();
        break;
      case Action::Wait:
        game_.clock().frames(in_.ConsumeIntegralInRange(1, 240));
        break;
      case Action::Reload:
        game_.engine().loadScene(velquor::kSpel1);
        game_.clock().frames(in_.ConsumeIntegralInRange(1, 3));
        break;
      case Action::Resize:
        game_.engine().resize({static_cast<float>(in_.ConsumeIntegralInRange(1, 4000)),
                               static_cast<float>(in_.ConsumeIntegralInRange(1, 4000))},
                              in_.ConsumeFloatingPointInRange(0.5f, 4.0f));
        break;
    }
  }

  // Anywhere on the screen and somewhat beyond it.
  Vec2 point() {
    const Vec2 size = game_.engine().screenSize();
    return {in_.ConsumeFloatingPointInRange(-0.2f * size.x, 1.2f * size.x),
            in_.ConsumeFloatingPointInRange(-0.2f * size.y, 1.2f * size.y)};
  }
  Vec2 offset() {
    return {in_.ConsumeFloatingPointInRange(-40.0f, 40.0f), in_.ConsumeFloatingPointInRange(-40.0f, 40.0f)};
  }

  // `count` fingers go down (any ids, repeats included), move for some frames
  // and come up one by one; the first may also act as the primary pointer.
  void fingers(int count) {
    struct Finger {
      int id;
      Vec2 at;
    };
    std::vector<Finger> down;
    for (int k = 0; k < count; ++k) {
      down.push_back({in_.ConsumeIntegralInRange(0, kMaxFingers - 1), point()});
      game_.engine().events().touchDown(down.back().id, down.back().at, in_.ConsumeBool());
    }
    for (int frame = in_.ConsumeIntegralInRange(1, 30); frame > 0; --frame) {
      for (Finger& finger : down) {
        finger.at += offset();
        game_.engine().events().touchMove(finger.id, finger.at);
      }
      game_.clock().frame();
    }
    while (!down.empty()) {
      const auto lifted = down.begin() + in_.ConsumeIntegralInRange<std::size_t>(0, down.size() - 1);
      game_.engine().events().touchUp(lifted->id, lifted->at);
      down.erase(lifted);
      if (in_.ConsumeBool()) game_.clock().frame();
    }
    game_.clock().frame();
  }

  // One event of any kind, in or out of order with the others.
  void looseEvent() {
    auto& events = game_.engine().events();
    const int id = in_.ConsumeIntegralInRange(0, kMaxFingers + 1);
    const Vec2 at = point();
    switch (in_.ConsumeIntegralInRange(0, 10)) {
      case 0:
        events.pointerDown(at);
        break;
      case 1:
        events.pointerMove(at);
        break;
      case 2:
        events.pointerUp(at);
        break;
      case 3:
        events.touchDown(id, at, in_.ConsumeBool());
        break;
      case 4:
        events.touchMove(id, at);
        break;
      case 5:
        events.wheel(in_.ConsumeFloatingPointInRange(-50.0f, 50.0f));
        break;
      case 6:
        events.back();
        break;
      case 7:
        events.hover(at);
        break;
      case 8:
        events.hoverEnds();
        break;
      case 9:
        events.key({velquor::platform::Key::Undo, false});
        break;
      default:
        events.touchUp(id, at);
        break;
    }
    if (in_.ConsumeBool()) game_.clock().frame();
  }

  Button* shownButton() {
    std::vector<Button*> shown;
    for (Button* button : game_.scene().componentsOfType<Button>())
      if (button->object().activeInHierarchy()) shown.push_back(button);
    if (shown.empty()) return nullptr;
    return shown[in_.ConsumeIntegralInRange<std::size_t>(0, shown.size() - 1)];
  }

  // Colours every free cube that is shown as the puzzle's solution asks.
  void solve() {
    const auto solution = velquor::testing::solutionOf(game_.givens());
    for (int n = 1; n <= velquor::kCubeCount; ++n)
      if (game_.givens()[n] == 0 && game_.cube(n).activeInHierarchy()) game_.colour(n, solution[n]);
  }

  // A few keys of the progress store get any value at all.
  void damageStore() {
    for (int n = in_.ConsumeIntegralInRange(1, 8); n > 0; --n) {
      const std::string key = progressKey();
      const std::int32_t value =
          in_.ConsumeBool() ? in_.ConsumeIntegralInRange(-2, 1002) : in_.ConsumeIntegral<std::int32_t>();
      game_.store().write(key, value);
      choiceDamaged_ |= key == velquor::keys::kSpelkeus;
    }
  }
  std::string progressKey() {
    namespace keys = velquor::keys;
    const int level = in_.ConsumeIntegralInRange(1, velquor::kLevelCount),
              entry = in_.ConsumeIntegralInRange(0, 3);
    switch (in_.ConsumeIntegralInRange(0, 12)) {
      case 0:
        return keys::kSpelkeus;
      case 1:
        return keys::kAantalUitgespeeld;
      case 2:
        return keys::uitgespeeldeSpellen(entry);
      case 3:
        return keys::speellijstG(level);
      case 4:
        return keys::speellijstW(level, entry);
      case 5:  // the first puzzle's board mostly: a first run plays it
        return keys::bord(in_.ConsumeBool() ? 1 : in_.ConsumeIntegralInRange(0, 1002), entry);
      case 6:
        return in_.PickValueInArray({keys::kZetSpel, keys::kZetAantal, keys::kZetBegin});
      case 7:
        return keys::zetBasis(entry);
      case 8:
        return keys::zetten(in_.ConsumeIntegralInRange(0, 40));
      default:
        return keys::niveauGespeeld(level);
    }
  }

  void check() const {
    if (!choiceDamaged_ && (velquor::Menu::Keuze < 1 || velquor::Menu::Keuze > 1000)) {
      std::fprintf(stderr, "the current puzzle became %d\n", velquor::Menu::Keuze);
      std::abort();
    }
  }

  FuzzedDataProvider& in_;
  HeadlessGame game_;
  bool choiceDamaged_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Player(input).play();
  return 0;
}
