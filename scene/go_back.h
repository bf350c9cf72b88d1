// The platform's Back (Escape on a keyboard) presses the way back of the
// uppermost screen shown, as a player would: the rules close, the grid and
// the menu return to the game, the other games and the end and play screens
// lead to the menu.
#pragma once

#include <utility>
#include <vector>

#include "platform/platform.h"

namespace velquor {

class GoBack : public platform::Component {
 public:
  // Each screen with the button that leaves it, uppermost first.
  std::vector<std::pair<const platform::Object*, const platform::Button*>> ways;

  void update() override;
};

}  // namespace velquor
