#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/keyboard_focus.h"
#include "engine/picking.h"

namespace velquor::engine {

using platform::Button;
using platform::Vec2;
using platform::Vec3;
using platform::Widget;

Engine::Engine(Host& host, SettingsStore& store, std::uint64_t seed)
    : host_(host), store_(store), random_(seed), events_([this](std::string_view line) { log(line); }) {}

Engine::~Engine() = default;

void Engine::addScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void Engine::loadScene(std::string_view name) { requestedScene_ = std::string(name); }

void Engine::resize(Vec2 size, float pixelRatio) {
  screenSize_ = size;
  pixelRatio_ = pixelRatio;
  frameRequested_ = true;
  if (scene_) scene_->layout(screenSize_, pixelRatio_);
}

double Engine::nextFrameDue() const {
  if (frameRequested_ || !events_.empty() || !requestedScene_.empty() || !scene_)
    return -std::numeric_limits<double>::infinity();
  // A store write the file refused (held by another process, full) is tried
  // again at a later frame, also while nothing else would run one.
  constexpr double kStoreRetrySeconds = 0.5;
  const double due = scene_->nextDue();
  return store_.allSaved() ? due : std::min(due, now_ + kStoreRetrySeconds);
}

namespace {

// The same input with every position and movement in logical pixels.
platform::Input inLogicalPixels(const platform::Input& screen, float pixelRatio) {
  platform::Input logical = screen;
  logical.pointerPosition = screen.pointerPosition / pixelRatio;
  logical.hoverPosition = screen.hoverPosition / pixelRatio;
  for (auto& touch : logical.touches) {
    touch.position = touch.position / pixelRatio;
    touch.delta = touch.delta / pixelRatio;
  }
  return logical;
}

}  // namespace

void Engine::frame(double now) {
  now_ = now;
  frameRequested_ = false;
  if (scene_) scene_->startPending();
  events_.apply(screenInput_);
  handleKey();
  input_ = inLogicalPixels(screenInput_, pixelRatio_);
  if (scene_) {
    handleScrolling();
    handlePresses();
    scene_->update();
    scene_->resumeRoutines(now_);
    scene_->lateUpdate();
  }
  if (!requestedScene_.empty()) swapScene();
  // What the frame wrote is durable by its end, whenever the game saves.
  store_.saveChanges();
}

void Engine::swapScene() {
  const auto builder = builders_.find(requestedScene_);
  if (builder == builders_.end()) {
    log("scene \"" + requestedScene_ + "\" does not exist; the current scene stays");
    requestedScene_.clear();
    return;
  }
  requestedScene_.clear();
  pressedObject_ = nullptr;
  pressedButton_ = nullptr;
  forcedPressTarget_ = nullptr;
  heldScrollArea_ = nullptr;
  scrolling_ = false;
  focused_ = nullptr;
  scene_.reset();  // every object, component and routine of the old scene goes
  scene_ = std::make_unique<Scene>(*this);
  ++scenesBuilt_;
  builder->second(*scene_);
  scene_->layout(screenSize_, pixelRatio_);
  scene_->startPending();
}

void Engine::handleKey() {
  if (!screenInput_.key) return;
  const platform::KeyPress press = *std::exchange(screenInput_.key, std::nullopt);
  using platform::Key;
  switch (press.key) {
    case Key::Tab:
      moveFocus(press.shift ? -1 : 1);
      return;
    case Key::Enter:
    case Key::Space:
      if (const Button* button = focusedButton()) {
        button->click();
        return;
      }
      break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      focused_ = nullptr;  // the keyboard turns to the stage: Enter now taps there
      break;
    case Key::Escape:  // the platform's Back, wherever the game is
      screenInput_.key = press;
      screenInput_.back = true;
      return;
    default:
      break;
  }
  if (scene_ && !widgetAt(screenSize_ / 2.0f)) screenInput_.key = press;
}

void Engine::moveFocus(int step) {
  const std::vector<const Button*> order = focusOrder(*this);
  if (order.empty()) {
    focused_ = nullptr;
    return;
  }
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::find(order.begin(), order.end(), focused_) - order.begin();
  const std::ptrdiff_t next = at == count ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  focused_ = order[static_cast<std::size_t>(next)];
}

const Button* Engine::focusedButton() const {
  return focused_ && takesFocus(*this, *focused_) ? focused_ : nullptr;
}

void Engine::tap(platform::Object& target) {
  pressNextOn(target);
  const Vec2 at = project(target.position());
  events_.pointerDown(at);
  events_.pointerUp(at);
}

void Engine::handlePresses() {
  if (screenInput_.pointerWentDown) {
    Object* forced = std::exchange(forcedPressTarget_, nullptr);
    Widget* widget = forced ? nullptr : widgetAt(screenInput_.pointerPosition);
    if (auto* button = dynamic_cast<Button*>(widget); button && button->interactable) {
      pressedButton_ = button;
    } else if (!widget) {
      pressedObject_ = forced ? forced : objectAt(screenInput_.pointerPosition);
      if (pressedObject_) notifyPress(*pressedObject_, &platform::Component::pressBegin);
    }
  }
  if (screenInput_.pointerWentUp) {
    if (const Button* button = std::exchange(pressedButton_, nullptr);
        button && widgetAt(screenInput_.pointerPosition) == button)
      button->click();
    // An object hidden while it was held (the dance's end hides the cube)
    // no longer takes presses: its press is dropped.
    if (Object* pressed = std::exchange(pressedObject_, nullptr); pressed && pressed->activeInHierarchy())
      notifyPress(*pressed, &platform::Component::pressEnd);
  }
}

bool Engine::handleScrolling() {
  // Further than this from where it began, a press is a scroll (logical pixels).
  constexpr float kScrollSlop = 10;
  // A wheel step scrolls this far (logical pixels).
  constexpr float kWheelStep = 48;
  auto scrollTo = [this](platform::ScrollArea& area, float offset) {
    const float clamped = std::clamp(offset, 0.0f, std::max(area.range, 0.0f));
    if (clamped == area.offset) return;
    area.offset = clamped;
    scene_->layout(screenSize_, pixelRatio_);
  };
  // The wheel scrolls a scroll area under the pointer; over any other widget
  // it does nothing, and only over the stage does it reach the game.
  if (screenInput_.wheel != 0) {
    if (platform::ScrollArea* area = scrollAreaAt(screenInput_.pointerPosition))
      scrollTo(*area, area->offset - screenInput_.wheel * kWheelStep * pixelRatio_);
    if (widgetAt(screenInput_.pointerPosition)) screenInput_.wheel = input_.wheel = 0;
  }
  if (screenInput_.pointerWentDown) {
    heldScrollArea_ = scrollAreaAt(screenInput_.pointerPosition);
    scrollPressStart_ = screenInput_.pointerPosition;
    scrollOffsetAtPress_ = heldScrollArea_ ? heldScrollArea_->offset : 0;
    scrolling_ = false;
    return false;
  }
  if (!heldScrollArea_) return false;
  const float moved = screenInput_.pointerPosition.y - scrollPressStart_.y;
  if (!scrolling_ && std::abs(moved) >= kScrollSlop * pixelRatio_) {
    scrolling_ = true;
    pressedButton_ = nullptr;  // the press was a scroll, not a click
  }
  if (scrolling_) scrollTo(*heldScrollArea_, scrollOffsetAtPress_ + moved);
  if (!screenInput_.pointerHeld) heldScrollArea_ = nullptr;
  return scrolling_;
}

platform::ScrollArea* Engine::scrollAreaAt(Vec2 point) const {
  const auto& widgets = scene_->pressableWidgets();
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    if (auto* area = dynamic_cast<platform::ScrollArea*>(*it);
        area && area->rect.contains(point) && area->object().activeInHierarchy())
      return area;
  return nullptr;
}

void Engine::notifyPress(const Object& object, void (platform::Component::*event)()) {
  // By index: a press may add components, and so behaviours.
  const std::vector<Behaviour*>& behaviours = object.behaviours();
  for (std::size_t i = 0; i < behaviours.size(); ++i)
    if (behaviours[i]->started) (behaviours[i]->component->*event)();
}

Widget* Engine::widgetAt(Vec2 point) const {
  if (!scene_) return nullptr;
  const auto& widgets = scene_->pressableWidgets();
  // Later widgets are drawn over earlier ones, so they are hit first.
  for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
    Widget* widget = *it;
    if (widget->rect.contains(point) && widget->object().activeInHierarchy()) return widget;
  }
  return nullptr;
}

bool Engine::reachable(const Button& button) const {
  const Vec2 centre = button.rect.centre();
  return button.object().activeInHierarchy() &&
         platform::Rect{0, 0, screenSize_.x, screenSize_.y}.contains(centre) && widgetAt(centre) == &button;
}

Object* Engine::objectAt(Vec2 point) const {
  const platform::Camera* camera = scene_ ? scene_->mainCamera() : nullptr;
  if (!camera) return nullptr;
  const Ray ray = rayThroughPixel(*camera, point, screenSize_);
  Object* nearest = nullptr;
  float nearestDistance = 0;
  for (auto* collider : scene_->colliders()) {
    Object& object = objectOf(*collider);
    if (!object.activeInHierarchy()) continue;
    if (const auto distance = hitBox(ray, object.worldMatrix(), collider->size);
        distance && (!nearest || *distance < nearestDistance)) {
      nearest = &object;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

const Button* Engine::hoveredButton() const {
  if (!screenInput_.hovering || screenInput_.pointerHeld) return nullptr;
  const auto* button = dynamic_cast<const Button*>(widgetAt(screenInput_.hoverPosition));
  return button && button->interactable ? button : nullptr;
}

Vec2 Engine::project(Vec3 world) const {
  const platform::Camera* camera = scene_ ? scene_->mainCamera() : nullptr;
  return camera ? projectToPixel(*camera, world, screenSize_) : Vec2{0, 0};
}

}  // namespace velquor::engine
