// Buttons: their caption and their binding to an operation or an active flag.
#include "platform/widgets.h"

#include "platform/object.h"

namespace velquor::platform {

Label* Button::caption() const { return object().componentInChildren<Label>(); }

void Button::bind(std::string operation, std::function<void()> action) {
  target_ = std::move(operation);
  action_ = std::move(action);
}

// The argument is fixed at binding time and joins the target text: operation "open" with 3 gives
// "open 3".
void Button::bind(std::string operation, int argument, std::function<void(int)> action) {
  target_ = std::move(operation) + " " + std::to_string(argument);
  action_ = [action = std::move(action), argument] { action(argument); };
}

// The object is held by reference and must outlive the binding; its name is read now, so a later
// rename leaves the target unchanged.
void Button::bindActive(Object& object, bool show) {
  target_ = (show ? "show:" : "hide:") + object.name();
  action_ = [&object, show] { object.setActive(show); };
}

// A button that was never bound has an empty action, and calling that would throw.
void Button::click() const {
  if (action_) action_();
}

}  // namespace velquor::platform
