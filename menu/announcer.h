// What a screen reader hears, in the game's four languages: the stage named
// by the puzzle's number (as solved, when its kept board came back solved) and level, each screen as it comes
// up, the cube under the keyboard's cursor as it moves there (its face, row and column, and its colour with
// its symbol, or "empty"; "given" for a given cube), each colour change, and "solved" at the end. It only
// watches: at the end of every frame it compares what is shown with what it last said.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class Basisspel;
class CubeCursor;
class Menu;

// The words, by language.
struct SpokenWords {
  std::array<std::string_view, 6> screens;  // play, menu, level grid, rules, end, other games
  std::string_view face, row, column;
  std::array<std::string_view, 5> colours;  // "empty", then colours 1..4 with their symbols
  std::string_view given;
  std::string_view solved;
};

// The words `language` picks (inLanguage in menu/texts.h).
const SpokenWords& spokenWordsFor(std::string_view language);

class Announcer : public platform::Component {
 public:
  // Set in the scene.
  const Menu* menu = nullptr;
  const Basisspel* board = nullptr;
  const CubeCursor* cursor = nullptr;
  std::array<platform::Object*, kCubeCount + 1> kubussen{};

  void start() override;
  void lateUpdate() override;

  // "Face A, row 2, column 3: blue circle, given", in the shown language;
  // the cube's place on `face`, or on the first face that holds it.
  std::string describeCube(int cube, int face = -1) const;

 private:
  int shownScreen() const;  // an index of SpokenWords::screens, -1 for none
  int colourOf(int cube) const;

  const SpokenWords* words_ = nullptr;
  int screen_ = -1;
  int cursorCube_ = 0;
  std::array<int, kCubeCount + 1> colours_{};
  bool solved_ = false;
  bool saidSolved_ = false;
};

}  // namespace velquor
