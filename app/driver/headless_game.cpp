/*
 * Drives the game by queuing pointer, touch, wheel and key events on the engine and then running
 * clock frames, so the game meets input only as frames pass. Nearly every gesture follows that
 * pattern, and the higher ones (clicking a button, colouring a cube) look up a target in the scene
 * and fall back on a tap or press. The lookups throw Refused when the scene, object or cube they
 * need is absent. The clock is built on the engine, so a restart drops it first and makes it anew
 * afterwards.
 */
#include "app/driver/headless_game.h"

#include <utility>

#include "app/velquor_game.h"
#include "engine/key_names.h"
#include "engine/sqlite_store_file.h"
#include "game_end/eindespel.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "play/cube_cursor.h"
#include "progress/progress_keys.h"

namespace velquor::driver {

using platform::Vec2;

// ---- The process

namespace {
// Null stands for no file, which leaves the store in memory. The log callback keeps a reference to
// `host`, so the host has to be alive whenever the callback runs.
std::unique_ptr<engine::StoreFile> openStoreFile(const Options& options, engine::HeadlessHost& host) {
  if (!options.storePath) return nullptr;
  auto opening =
      engine::openSqliteStore(*options.storePath, [&host](std::string_view line) { host.log(line); });
  if (!opening.file) throw Refused(opening.error);
  // `file` is a member of a local, which a return does not move by itself, hence the explicit
  // move.
  return std::move(opening.file);
}
}  // namespace

// Member order matters here: host_ is declared before game_ because opening the store may already
// log to it and the game is handed it. The clock comes last, once game_ has an engine.
HeadlessGame::HeadlessGame(const Options& options)
    : options_(options),
      host_(options.language),
      game_(velquorGame(), host_, openStoreFile(options, host_), options.seed) {
  beginProcess();
}

// The clock refers to the engine, so it goes while game_ is still alive.
HeadlessGame::~HeadlessGame() { clock_.reset(); }

// Shared by the constructor and restart(), so the options hold for each new process and not just
// the first one.
void HeadlessGame::beginProcess() {
  host_.reduceMotion = options_.reduceMotion;
  host_.quits = options_.canQuit;
  engine().resize(options_.screenSize);
  clock_ = std::make_unique<engine::VirtualClock>(engine(), options_.step);
}

void HeadlessGame::start() {
  game_.start();
  clock_->frame();
}

// The write has to come before start(), since the menu reads the puzzle as the scene loads. It is
// not followed by a save here.
void HeadlessGame::startPuzzle(int puzzle) {
  store().write(keys::kSpelkeus, puzzle);
  start();
}

// The order is fixed: the clock lets go of the engine, the game restarts, then beginProcess() asks
// for engine() again and gives it a new clock. The read marks and host_ are not replaced.
void HeadlessGame::restart() {
  clock_.reset();
  game_.restart();
  beginProcess();
}

// ---- Gestures

namespace {
// Both counts become floats so the division keeps its fraction: step 3 of 10 between x 100 and x
// 200 gives 130. `steps` must not be 0; drag() keeps to this because its loop does not run for 0
// frames.
Vec2 lerp(Vec2 from, Vec2 to, int step, int steps) {
  return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}
}  // namespace

void HeadlessGame::press(platform::Object& target, Vec2 from, Vec2 to) {
  // Set before the pointer goes down, because it decides which object that coming press begins on.
  engine().pressNextOn(target);
  engine().events().pointerDown(from);
  clock_->frame();
  engine().events().pointerUp(to);
  clock_->frame();
}

// The centre is projected once, before the press, so `moved` is an offset in screen pixels even if
// the target moves meanwhile.
void HeadlessGame::press(platform::Object& target, Vec2 moved) {
  const Vec2 at = engine().project(target.position());
  press(target, at, at + moved);
}

// The active check lives here and not in press(), which takes whatever object it is given.
void HeadlessGame::pressCube(int number, Vec2 moved) {
  platform::Object& shown = cube(number);
  if (!shown.activeInHierarchy()) throw Refused("cube " + std::to_string(number) + " is not active");
  press(shown, moved);
}

void HeadlessGame::tap(Vec2 at) {
  engine().events().touchDown(0, at);
  clock_->frame();
  engine().events().touchUp(0, at);
  clock_->frame();
}

// Takes `frames` + 2 clock frames: one for the touch down, one for each move, one for the release.
// With 0 frames the finger goes down at `from` and comes up at `to` without a move between.
void HeadlessGame::drag(Vec2 from, Vec2 to, int frames) {
  auto& events = engine().events();
  events.touchDown(0, from);
  clock_->frame();
  // Starts at 1 because the finger has already spent a frame at `from`; the last step has fraction
  // 1 and so lands on `to`.
  for (int step = 1; step <= frames; ++step) {
    events.touchMove(0, lerp(from, to, step, frames));
    clock_->frame();
  }
  events.touchUp(0, to);
  clock_->frame();
}

void HeadlessGame::pinch(Vec2 centre, float startDistance, float endDistance, int frames) {
  auto& events = engine().events();
  // Half the distance to either side: centre x 540 and distance 200 put the fingers at 440 and
  // 640.
  const auto fingers = [centre](float distance) {
    const Vec2 half{distance / 2, 0};
    return std::pair{centre - half, centre + half};
  };
  const auto [left, right] = fingers(startDistance);
  events.touchDown(0, left);
  events.touchDown(1, right);
  clock_->frame();
  for (int step = 1; step <= frames; ++step) {
    // The float cast keeps this from being integer arithmetic. From 200 to 400 in 4 steps the
    // distances are 250, 300, 350 and 400.
    const float distance = startDistance + (endDistance - startDistance) * static_cast<float>(step) / frames;
    const auto [nowLeft, nowRight] = fingers(distance);
    events.touchMove(0, nowLeft);
    events.touchMove(1, nowRight);
    clock_->frame();
  }
  const auto [endLeft, endRight] = fingers(endDistance);
  events.touchUp(0, endLeft);
  events.touchUp(1, endRight);
  clock_->frame();
}

// Several buttons may share a caption, so one that a tap cannot reach is passed over and the
// search goes on.
void HeadlessGame::clickCaption(std::string_view caption) {
  for (const platform::Button* button : scene().componentsOfType<platform::Button>())
    if (const platform::Label* label = button->caption();
        label && label->text == caption && engine().reachable(*button))
      return tap(button->rect.centre());
  throw Refused("no shown button reachable by a tap has the caption \"" + std::string(caption) + "\"");
}

void HeadlessGame::wheel(float steps) {
  const platform::Vec2 over = engine().project(object("KubusSpel").position());
  engine().events().hover(over);
  engine().events().pointerMove(over);
  engine().events().wheel(steps);
  clock_->frame();
}

// Runs at most nine frames: one for the key itself and up to eight while events are still queued.
void HeadlessGame::key(platform::KeyPress press) {
  engine().events().key(press);
  clock_->frame();
  // Bounded: a key's consequences (a tap by Enter) queue a few events at most.
  for (int frame = 0; frame < 8 && !engine().events().empty(); ++frame) clock_->frame();
}

void HeadlessGame::key(std::string_view name) {
  const auto press = engine::keyNamed(name);
  if (!press) throw Refused("\"" + std::string(name) + "\" is no key");
  key(*press);
}

void HeadlessGame::clickButton(std::string_view target) {
  if (const platform::Button* button = reachableButton(target)) return tap(button->rect.centre());
  // From here on nothing is tapped; the rest only words the refusal. This text stays if no active
  // button has the target.
  std::string hindrance = "no shown button is bound to " + std::string(target);
  for (const platform::Button* button : scene().componentsOfType<platform::Button>()) {
    if (button->target() != target || !button->object().activeInHierarchy()) continue;
    // The widget in front at the button's centre tells the cases apart. If it is the button
    // itself, nothing covers it, yet reachableButton() turned it down.
    const platform::Widget* front = engine().widgetAt(button->rect.centre());
    hindrance = "the button bound to " + std::string(target) +
                (front == button ? " lies off the screen"
                 : front         ? " is covered by " + front->object().name()
                                 : " takes no presses at its centre");
    break;
  }
  throw Refused(hindrance);
}

// Volgorde is read afresh before each press, and the bound ends the loop for a cube that does not
// take the colour. This uses press(), so the cube need not be active.
void HeadlessGame::colour(int number, int colour) {
  for (int taps = 0; taps < 5 && klikkleur(number).Volgorde != colour; ++taps) press(cube(number));
}

void HeadlessGame::finishReveal() {
  while (find<Basisspel>().runningRoutines() > 0) clock_->frame();
  // Runs even when no routine was running on entry, so a call takes at least one frame.
  clock_->frame();
}

// ---- Reading the game

engine::Scene& HeadlessGame::scene() const {
  if (!engine().scene()) throw Refused("no scene is loaded (start loads one)");
  return *engine().scene();
}

platform::Object& HeadlessGame::object(std::string_view name) const {
  platform::Object* found = scene().find(name);
  if (!found) throw Refused("there is no object " + std::string(name));
  return *found;
}

// The component check lets klikkleur() dereference the result without a test of its own.
platform::Object& HeadlessGame::cube(int number) const {
  platform::Object* found = scene().find("Kubus" + std::to_string(number));
  if (!found || !found->component<Klikkleur>()) throw Refused("there is no cube " + std::to_string(number));
  return *found;
}

// In a scene without a Menu, find() ends in std::out_of_range from at(0), not in Refused.
Menu& HeadlessGame::menu() const { return find<Menu>(); }

namespace {
// The order here is the order labels() returns.
constexpr std::pair<std::string_view, platform::Label * Menu::*> kLabels[] = {
    {"YouPlayText", &Menu::YouPlayText},
    {"GameLevelText", &Menu::GameLevelText},
    {"RestartGameText", &Menu::RestartGameText},
    {"NewGameText", &Menu::NewGameText},
    {"BackToGameBeeldText", &Menu::BackToGameBeeldText},
    {"EasyMeer", &Menu::EasyMeer},
    {"MediumMeer", &Menu::MediumMeer},
    {"HardMeer", &Menu::HardMeer},
    {"EvilMeer", &Menu::EvilMeer},
    {"HowToPlayText", &Menu::HowToPlayText},
    {"DravonSpellenText", &Menu::DravonSpellenText},
    {"BackToGameSpellenText", &Menu::BackToGameSpellenText},
    {"unplayedtext", &Menu::unplayedtext},
    {"playedtext", &Menu::playedtext},
    {"finishedtext", &Menu::finishedtext},
    {"JeHebtUit", &Menu::JeHebtUit},
    {"NewGameEindtext", &Menu::NewGameEindtext},
    {"RateText", &Menu::RateText},
    {"HelloText", &Menu::HelloText},
    {"StartText", &Menu::StartText},
    {"VoorbeeldText", &Menu::VoorbeeldText},
    {"WebsiteText", &Menu::WebsiteText},
    {"TextSluit", &Menu::TextSluit},
};

}  // namespace

std::vector<std::pair<std::string_view, const platform::Label*>> HeadlessGame::labels() const {
  const Menu& shownMenu = menu();
  std::vector<std::pair<std::string_view, const platform::Label*>> named;
  for (const auto& [name, field] : kLabels) named.emplace_back(name, shownMenu.*field);
  return named;
}

const platform::Button* HeadlessGame::reachableButton(std::string_view target) const {
  for (const platform::Button* button : scene().componentsOfType<platform::Button>())
    if (button->target() == target && engine().reachable(*button)) return button;
  return nullptr;
}

// activeSelf() ignores the parents, unlike the activeInHierarchy() test in pressCube().
bool HeadlessGame::shown(std::string_view screen) const { return object(screen).activeSelf(); }

std::vector<bool> HeadlessGame::screensShown() const {
  std::vector<bool> flags;
  for (const std::string& screen : screens()) flags.push_back(shown(screen));
  return flags;
}

platform::Button& HeadlessGame::gridButton(int k) const { return *menu().SpelArray.at(k); }

std::string HeadlessGame::focus() const {
  const platform::Button* button = engine().focusedButton();
  const platform::Label* caption = button ? button->caption() : nullptr;
  return caption ? caption->text : std::string();
}

// Reads the engine's scene directly, since scene() would throw: without a scene the answer is 0.
// dances() does go through scene() and refuses.
int HeadlessGame::cursor() const {
  const engine::Scene* loaded = engine().scene();
  const auto cursors = loaded ? loaded->componentsOfType<CubeCursor>() : std::vector<CubeCursor*>{};
  return cursors.empty() ? 0 : cursors[0]->cube();
}

int HeadlessGame::dances() const {
  int running = 0;
  for (const Eindespel* eindespel : scene().componentsOfType<Eindespel>())
    running += eindespel->runningRoutines();
  return running;
}

const Klikkleur::Board& HeadlessGame::board() const {
  if (!Klikkleur::kubusGetal) throw Refused("the board is not set up yet");
  return *Klikkleur::kubusGetal;
}

const Basisspel::Givens& HeadlessGame::givens() const {
  if (!Basisspel::hetSpel) throw Refused("the givens are not set up yet");
  return *Basisspel::hetSpel;
}

// A view into the host's own lines, not a copy, so read it before the game runs on and logs more.
std::span<const std::string> HeadlessGame::logSinceMark() const {
  return std::span(host_.logLines).subspan(logRead_);
}

std::span<const std::string> HeadlessGame::openedSinceMark() const {
  return std::span(host_.opened).subspan(openedRead_);
}

// Only the marks move; the lines stay with the host.
void HeadlessGame::markRead() {
  logRead_ = host_.logLines.size();
  openedRead_ = host_.opened.size();
}

}  // namespace velquor::driver
