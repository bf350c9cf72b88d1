// The current puzzle's board kept in the store as it is played: each tap's
// colour, and a restart's blank board.
#pragma once

#include "platform/platform.h"
#include "progress/kept_boards.h"

namespace velquor {

// The kept board of the current puzzle (Menu::Keuze, whose givens the set-up
// put in Basisspel::hetSpel); damage costs one log line.
CubeColours currentKeptBoard(platform::Platform& platform);
// A tap gave free cube `cube` colour `colour`.
void keepColour(platform::Platform& platform, int cube, int colour);
// A restart: the board is blank again.
void keepRestart(platform::Platform& platform);

}  // namespace velquor
