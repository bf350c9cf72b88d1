// Where every widget of the screens goes, for any screen size: portrait
// phones and landscape desktops alike. Sizes are fractions of the screen, and
// fonts follow the short side.
#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

namespace velquor {

struct ScreenWidgets {
  platform::Camera* camera = nullptr;         // framed on the space the play screen leaves to the cube
  std::vector<platform::Panel*> backgrounds;  // full-screen, beneath each screen's widgets

  // The play buttons along the bottom, under the cube: undo, restart, new game, menu.
  std::array<platform::Button*, 4> playButtons{};
  platform::Label* playPuzzle = nullptr;  // which puzzle is played, and its level
  platform::Label* playLevel = nullptr;

  platform::Label* youPlay = nullptr;
  platform::Label* gameLevel = nullptr;
  std::array<platform::Button*, 4> levelButtons{};
  std::vector<platform::Button*> menuCommands;
  std::array<platform::Button*, 2> mediaSigns{};  // of the menu commands, drawn larger

  std::array<platform::Panel*, 3> legendSwatches{};
  std::array<platform::Label*, 3> legendTexts{};
  platform::ScrollArea* gridScroll = nullptr;  // where the grid buttons scroll
  platform::Panel* gridHeader = nullptr;       // covers buttons scrolled under the header
  platform::Label* gridTitle = nullptr;
  platform::Button* gridBack = nullptr;
  std::array<platform::Button*, 250> gridButtons{};
  platform::Panel* currentMark = nullptr;  // a ring around the button of the puzzle played
  int markedSlot = 0;

  platform::Label* hello = nullptr;
  platform::Label* start = nullptr;  // the heading, with a rule beneath
  platform::Panel* startRule = nullptr;
  platform::Label* voorbeeld = nullptr;
  std::array<platform::Panel*, 16> example{};  // row by row from the top
  platform::Label* website = nullptr;
  platform::Button* rulesClose = nullptr;

  platform::Label* solved = nullptr;
  std::vector<platform::Button*> endButtons;  // new game, menu, one more dance

  std::array<platform::Button*, 8> otherGames{};
  platform::Button* otherGamesBack = nullptr;
};

// `pixelRatio`: device pixels per CSS pixel, for the smallest size a finger
// can hit.
void layOutScreens(const ScreenWidgets& widgets, platform::Vec2 screenSize, float pixelRatio);
// Puts the ring around the grid button in `markedSlot`.
void placeCurrentMark(const ScreenWidgets& widgets);

}  // namespace velquor
