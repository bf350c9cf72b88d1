// The contract the game is written against, whole. The game's components and
// its scene description include this header (and through it math.h and
// routine.h) and nothing else of the engine's; the engine implements every
// interface here, and each backend supplies the engine.
//
//   Services     Platform (input, settings store, random numbers, language,
//                addresses, log, scene loading, taps), SettingsStore, Input,
//                Touch, Key
//   Scene graph  Component (what the game derives its behaviours from),
//                Object, Scene
//   Parts        Material, Renderer, BoxCollider, Camera: plain data the
//                engine draws and picks with
//   Widgets      Widget, Label, Panel, Button, ScrollArea: plain data the
//                engine lays over the scene and hands presses to
//   Vocabulary   math.h (vectors, rotations, colours, rectangles),
//                routine.h (routines and `wait`, the frame clock)
//
// What the game hands the engine to be run stands beside it:
// game_description.h (GameDescription, with tile_set.h's TileSet and
// save_merge.h's SaveMerge and its values).
//
// Interfaces are abstract; the data types carry inline bodies that only keep
// or hand on what they are given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

namespace velquor::platform {

//---- Services ---------------------------------------------------------------

// Integers under text keys. A missing key reads 0; a write is visible to later
// reads at once; save makes every write so far durable.
class SettingsStore {
 public:
  virtual std::int32_t read(std::string_view key) const = 0;
  virtual void write(std::string_view key, std::int32_t value) = 0;
  virtual void save() = 0;

 protected:
  ~SettingsStore() = default;
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int id = 0;
  Vec2 position{};  // logical pixels, origin bottom left, y up
  Vec2 delta{};     // movement since the previous frame
  Phase phase = Phase::Began;
};

// The keys a game can read. Tab, and Enter or Space while a button holds the
// keyboard focus, are the engine's own (they move the focus and press the
// button) and never reach the game.
// Undo is Ctrl+Z or Backspace.
enum class Key { Tab, Enter, Space, Escape, Left, Right, Up, Down, Plus, Minus, Undo };

struct KeyPress {
  Key key = Key::Enter;
  bool shift = false;
  friend bool operator==(KeyPress, KeyPress) = default;
};

// This frame's pointer, touches and key. The primary pointer is the mouse, or the
// first finger on a touch screen. Positions are in logical pixels (CSS pixels
// on the web, window points on the desktop), so that distances measure the
// same on every screen density.
struct Input {
  Vec2 pointerPosition{};
  bool pointerWentDown = false;  // in this frame
  bool pointerWentUp = false;    // in this frame
  bool pointerHeld = false;
  std::vector<Touch> touches;  // in the order the fingers went down
  float wheel = 0;             // mouse-wheel steps in this frame, positive away from the player
  bool back = false;           // the platform's Back (Escape on a keyboard) in this frame
  // Where a mouse rests over the screen with no button held; touches never hover.
  bool hovering = false;
  Vec2 hoverPosition{};
  // The key pressed in this frame, if any reached the game: one a frame, and
  // none while a widget that takes presses covers the middle of the screen
  // (a screen lies over the stage).
  std::optional<KeyPress> key;
};

class Object;

// The services every component reaches through its scene; `now()` is the
// current frame's time in seconds.
class Platform : public Clock {
 public:
  virtual const Input& input() const = 0;
  virtual SettingsStore& store() = 0;
  // A uniform integer from min (inclusive) to maxExclusive.
  virtual int randomRange(int min, int maxExclusive) = 0;
  // Two-letter ISO 639-1 code in lower case, or empty when unknown.
  virtual std::string systemLanguage() const = 0;
  virtual void openAddress(std::string_view address) = 0;
  virtual void log(std::string_view line) = 0;
  void log(int number) { log(std::to_string(number)); }
  // Takes effect once the operation that asks for it has returned (end of frame).
  virtual void loadScene(std::string_view name) = 0;
  // Whether the game may end itself (a desktop program may; a web page or a
  // phone's app does not), and the request to end: the store is saved first.
  virtual bool canQuit() const = 0;
  virtual void quit() = 0;
  // The primary pointer goes down on `target` at its projected centre and up
  // there a frame later: a tap on it, through the same presses as a finger's.
  virtual void tap(Object& target) = 0;
  // The system asks for little motion on screen: what would glide, jumps.
  virtual bool reducedMotion() const = 0;
  // For a screen reader, where the platform has one: a line said politely
  // (after what it is saying now), and the name of the stage the scene is
  // drawn on.
  virtual void announce(std::string_view text) = 0;
  virtual void nameStage(std::string_view text) = 0;

 protected:
  ~Platform() = default;
};

//---- Scene graph ------------------------------------------------------------

class Scene;

// The base of every behaviour attached to a scene object: lifecycle events
// and the routines it runs. The scene owns it once attached.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // When the scene starts, or when an inactive object is first activated.
  virtual void start() {}
  // Every frame while the object is active.
  virtual void update() {}
  // Every frame while the object is active, once the routines have resumed:
  // it sees what the frame's updates and routines made of the scene.
  virtual void lateUpdate() {}
  // The primary pointer went down over this object's collider.
  virtual void pressBegin() {}
  // The primary pointer was released after a press that began on this object.
  virtual void pressEnd() {}

  Object& object() const { return *object_; }
  Platform& platform() const;

  // Runs the routine up to its first pause now; the frame loop resumes it
  // after each pause. Hiding the object ends it, and so does a scene load.
  void startRoutine(Routine routine);
  // Routines of this component that have neither finished nor been ended.
  int runningRoutines() const;

 private:
  friend class Object;  // which makes itself the owner as it attaches one
  Object* object_ = nullptr;
};

// A scene object: a name, an active flag, a place in the transform hierarchy
// and the components attached to it. Coordinates are left-handed.
class Object {
 public:
  virtual const std::string& name() const = 0;
  virtual Scene& scene() const = 0;
  virtual Object* parent() const = 0;
  virtual std::span<Object* const> children() const = 0;

  virtual bool activeSelf() const = 0;
  // Active, and so is every parent.
  virtual bool activeInHierarchy() const = 0;
  // Hiding ends the routines of every component on the object and beneath it;
  // a component not yet started starts in the frame after it is shown.
  virtual void setActive(bool active) = 0;

  virtual Vec3 localPosition() const = 0;
  virtual void setLocalPosition(Vec3 position) = 0;
  virtual void setLocalScale(Vec3 scale) = 0;
  virtual Vec3 position() const = 0;  // world
  virtual Quat rotation() const = 0;  // world
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  // Moves by a vector given along the world axes.
  virtual void translate(Vec3 worldDelta) = 0;
  // Turns in place about a world-space axis through this object's position;
  // a positive angle turns by the left-hand rule.
  virtual void rotate(Vec3 worldAxis, float degrees) = 0;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  // In the order they were added.
  virtual std::span<const std::unique_ptr<Component>> components() const = 0;
  template <class T>
  T* component() const {
    for (const auto& c : components())
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  // Searches this object, then its children depth first.
  template <class T>
  T* componentInChildren() const {
    if (T* own = component<T>()) return own;
    for (Object* child : children())
      if (T* found = child->componentInChildren<T>()) return found;
    return nullptr;
  }

  // The routines of `owner`, one of this object's components (see Component).
  virtual void startRoutine(Component& owner, Routine routine) = 0;
  virtual int runningRoutines(const Component& owner) const = 0;

 protected:
  ~Object() = default;
  // Takes ownership of `component`: the scene registers it and starts it in
  // its turn. An implementation makes itself the owner with `own`.
  virtual void attach(std::unique_ptr<Component> component) = 0;
  void own(Component& component) { component.object_ = this; }
};

inline void Component::startRoutine(Routine routine) { object_->startRoutine(*this, std::move(routine)); }
inline int Component::runningRoutines() const { return object_->runningRoutines(*this); }

struct Material;
class Camera;

// A loaded scene: it owns every object, component and material, starts the
// components in the configured order, and offers them the platform services.
class Scene {
 public:
  using Layout = std::function<void(Vec2 screenSize, float pixelRatio)>;

  virtual Platform& platform() const = 0;

  // A new active object at the origin of its parent, or of the world.
  virtual Object& createObject(std::string name, Object* parent = nullptr) = 0;
  virtual const Material& createMaterial(std::string name, int tile) = 0;

  virtual Camera* mainCamera() const = 0;
  virtual void setMainCamera(Camera& camera) = 0;
  // Components of these types start first, in this order; the rest follow in
  // the order they were added.
  virtual void setStartOrder(std::vector<std::type_index> order) = 0;
  // Places the widgets for a screen size; called at start and on every resize.
  virtual void setLayout(Layout layout) = 0;

 protected:
  ~Scene() = default;
};

inline Platform& Component::platform() const { return object_->scene().platform(); }

//---- Parts ------------------------------------------------------------------

// How a renderer's box looks: the index of the game's tile its faces show.
struct Material {
  std::string name;
  int tile = 0;
};

// Draws its object as a box of unit size (scaled by the object's transform).
class Renderer : public Component {
 public:
  explicit Renderer(const Material* material = nullptr) : material_(material) {}
  const Material* material() const { return material_; }
  void setMaterial(const Material* material) { material_ = material; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The keyboard's cursor is on this box: the square of its side that faces
  // this way (a unit axis of the box's own frame) is drawn ringed; zero for none.
  Vec3 outlinedSide{0, 0, 0};

 private:
  const Material* material_;
  bool enabled_ = true;
};

// A box of `size`, centred on its object in the object's own frame.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 boxSize = {1, 1, 1}) : size(boxSize) {}
  Vec3 size;
};

// A perspective camera looking along its object's forward axis.
class Camera : public Component {
 public:
  explicit Camera(float verticalFieldOfView = 60) : fieldOfView(verticalFieldOfView) {}
  float fieldOfView;  // vertical, degrees
  // The part of the screen (pixels) whose height the field of view spans and
  // whose centre the camera looks at; empty: the whole screen. What lies
  // outside it is drawn too: it shifts and scales the view, it does not clip.
  Rect frame;
  float nearPlane = 0.3f;
  float farPlane = 1000;
};

//---- Widgets ----------------------------------------------------------------
// Retained screen widgets: labels, panels and buttons. A widget shows while its
// object is active; the scene's layout gives each one its rectangle in pixels.
// Presses reach the topmost button or panel under the pointer before any cube.

class Widget : public Component {
 public:
  Rect rect;  // screen pixels, set by the scene's layout
};

class Label : public Widget {
 public:
  enum class Align { Left, Centre, Right };
  explicit Label(std::string initialText = {}) : text(std::move(initialText)) {}
  std::string text;     // UTF-8, "\n" breaks a line
  float fontSize = 32;  // pixels, set by the layout
  Color color{1, 1, 1, 1};
  Align align = Align::Centre;
  // The text shrinks rather than let a glyph reach out of the rectangle, as a
  // button's caption must; other labels may let ascenders and descenders
  // reach a little past it.
  bool inkInside = false;
};

// A filled rectangle that blocks presses to what lies beneath it. A panel
// with a swatch shows that tile of the game's tiles instead, with rounded
// corners and its colour's opacity.
class Panel : public Widget {
 public:
  static constexpr int kNoSwatch = -1;
  explicit Panel(Color fill = {0, 0, 0, 0.8f}) : color(fill) {}
  Color color;
  int swatch = kNoSwatch;  // a tile index
};

// A region whose content scrolls up and down: a press that begins in it and
// moves further than a tap scrolls it (and presses no button), and so does the
// mouse wheel over it. The layout places the content `offset` pixels up and
// says how far it reaches past the region (`range`); the engine lays the
// screens out again as the offset changes.
class ScrollArea : public Widget {
 public:
  float offset = 0;  // 0..range
  float range = 0;
};

class Button : public Widget {
 public:
  ColorSet colors;
  // The face is drawn in the state's colour times this tint, so a look can
  // soften the faces while the colour set keeps its values.
  Color tint{1, 1, 1, 1};
  bool interactable = true;

  // The first label on the button's object or among its children.
  Label* caption() const { return object().componentInChildren<Label>(); }

  // A button's binding: an operation with an optional integer argument, or an
  // object's active flag. `target` names it, as in "KleurSpel 3" or
  // "hide:Uitlegscherm".
  void bind(std::string operation, std::function<void()> action) {
    target_ = std::move(operation);
    action_ = std::move(action);
  }
  void bind(std::string operation, int argument, std::function<void(int)> action) {
    target_ = std::move(operation) + " " + std::to_string(argument);
    action_ = [action = std::move(action), argument] { action(argument); };
  }
  void bindActive(Object& object, bool show) {
    target_ = (show ? "show:" : "hide:") + object.name();
    action_ = [&object, show] { object.setActive(show); };
  }
  const std::string& target() const { return target_; }
  // What a release over the button that was pressed does.
  void click() const {
    if (action_) action_();
  }

 private:
  std::string target_;
  std::function<void()> action_;
};

}  // namespace velquor::platform
