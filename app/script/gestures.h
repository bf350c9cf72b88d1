// What a player's hand does, frame by frame, in screen pixels (origin at the
// bottom left, y up). Each gesture ends with every pointer and finger up.
#pragma once

#include <string>

#include "platform/math.h"

namespace velquor::script {

class Session;

// The primary pointer goes down on cube `number` at its projected centre (the
// press begins on it whatever stands in front), stays down one frame and is
// released `moved` away in the next. Throws CommandFailed when the cube is not shown.
void pressCube(Session& session, int number, platform::Vec2 moved);

// Finger 0, which also drives the primary pointer: down, and up a frame later.
void tap(Session& session, platform::Vec2 at);

// Finger 0 from `from` to `to` in `frames` equal steps, a frame each, then up.
void drag(Session& session, platform::Vec2 from, platform::Vec2 to, int frames);

// Fingers 0 and 1 on a horizontal line centred at `centre`, their distance
// going from `startDistance` to `endDistance` in `frames` steps, then both up.
void pinch(Session& session, platform::Vec2 centre, float startDistance, float endDistance, int frames);

// Taps the centre of the shown button bound to `target` ("NieuwSpel",
// "KleurSpel 3", "hide:Uitlegscherm"). Throws CommandFailed when no such button
// is shown or another widget covers the centre of each one that is.
void clickButton(Session& session, const std::string& target);

}  // namespace velquor::script
