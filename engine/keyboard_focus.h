// Where the keyboard's focus can go: the buttons a press could reach now
// (shown, interactable, on the screen, and the topmost widget at their
// centre, so a button under another screen takes no focus), in reading order:
// rows from the top of the screen down, each row from left to right. Buttons
// whose vertical middles lie within the first one's height form one row.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace velquor::engine {

class Engine;

bool takesFocus(const Engine& engine, const platform::Button& button);
std::vector<const platform::Button*> focusOrder(const Engine& engine);
// The same order, disabled buttons included (a screen reader names them too).
std::vector<const platform::Button*> readingOrder(const Engine& engine);

}  // namespace velquor::engine
