// The current puzzle's board kept in the store as it is played (each tap's
// colour, a restart's blank board), with every such step kept so that it can
// be undone; and the component that takes the steps back one by one and shows
// the kept board.
#pragma once

#include <array>

#include "platform/platform.h"
#include "progress/kept_boards.h"

namespace velquor {

// The kept board of the current puzzle (Menu::Keuze, whose givens the set-up
// put in Basisspel::hetSpel); damage costs one log line.
CubeColours currentKeptBoard(platform::Platform& platform);
// A tap gave free cube `cube` colour `colour`.
void keepColour(platform::Platform& platform, int cube, int colour);
// A restart: the board is blank again. A board already blank takes no step.
void keepRestart(platform::Platform& platform);
// The board is solved: its steps are done with.
void keepSolved(platform::Platform& platform);

// On the play buttons: the undo control's button, Ctrl+Z and Backspace take
// back the last step, back to the board the puzzle was opened with; the
// button is enabled while there is a step to take back. The cubes show the
// kept board as it is now, so a board another copy of the game changed (a
// second tab) shows here too.
class BoardKeeper : public platform::Component {
 public:
  // Set in the scene.
  std::array<platform::Object*, kCubeCount + 1> kubussen{};
  platform::Button* button = nullptr;

  // Bound to the button.
  void ZetTerug();

  void update() override;
  void lateUpdate() override;
};

}  // namespace velquor
