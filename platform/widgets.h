// Retained screen widgets: labels, panels and buttons. A widget shows while its
// object is active; the scene's layout gives each one its rectangle in pixels.
// Presses reach the topmost button or panel under the pointer before any cube.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/math.h"

namespace velquor::platform {

class Object;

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
};

// A filled rectangle that blocks presses to what lies beneath it. A panel with
// a swatch (colour index 1..4) is drawn as that puzzle colour with its symbol.
class Panel : public Widget {
 public:
  explicit Panel(Color fill = {0, 0, 0, 0.8f}) : color(fill) {}
  Color color;
  int swatch = 0;
};

class Button : public Widget {
 public:
  ColorSet colors;
  bool interactable = true;

  // The first label on the button's object or among its children.
  Label* caption() const;

  // A button's binding: an operation with an optional integer argument, or an
  // object's active flag. `target` names it, as in "KleurSpel 3" or
  // "hide:Uitlegscherm".
  void bind(std::string operation, std::function<void()> action);
  void bind(std::string operation, int argument, std::function<void(int)> action);
  void bindActive(Object& object, bool show);
  const std::string& target() const { return target_; }
  void click() const;

 private:
  std::string target_;
  std::function<void()> action_;
};

}  // namespace velquor::platform
