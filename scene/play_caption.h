// The play screen's caption: which puzzle this is and its level, the same two
// lines the menu shows, copied once Menu's start-up has filled its labels; a
// puzzle whose kept board came back solved says it was solved.
#pragma once

#include "platform/platform.h"

namespace velquor {

class Basisspel;
class Menu;

class PlayCaption : public platform::Component {
 public:
  const Menu* menu = nullptr;
  const Basisspel* board = nullptr;
  platform::Label* puzzle = nullptr;
  platform::Label* level = nullptr;

  void start() override;
};

}  // namespace velquor
