// Where every widget of the screens goes, for any screen size: portrait
// phones and landscape desktops alike. Sizes are fractions of the screen, and
// fonts follow the short side.
#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

namespace velquor {

struct ScreenWidgets {
  std::vector<platform::Panel*> backgrounds;  // full-screen, beneath each screen's widgets

  // The play buttons along the bottom, under the cube: restart, new game, menu.
  std::array<platform::Button*, 3> playButtons{};

  platform::Label* youPlay = nullptr;
  platform::Label* gameLevel = nullptr;
  std::array<platform::Button*, 4> levelButtons{};
  std::vector<platform::Button*> menuCommands;

  std::array<platform::Panel*, 3> legendSwatches{};
  std::array<platform::Label*, 3> legendTexts{};
  platform::Button* gridBack = nullptr;
  std::array<platform::Button*, 250> gridButtons{};

  platform::Label* hello = nullptr;
  platform::Label* start = nullptr;
  platform::Label* voorbeeld = nullptr;
  std::array<platform::Panel*, 16> example{};  // row by row from the top
  platform::Label* website = nullptr;
  platform::Button* rulesClose = nullptr;

  platform::Label* solved = nullptr;
  std::vector<platform::Button*> endButtons;  // new game, menu, one more dance

  std::array<platform::Button*, 8> otherGames{};
  platform::Button* otherGamesBack = nullptr;
};

void layOutScreens(const ScreenWidgets& widgets, platform::Vec2 screenSize);

}  // namespace velquor
