#include "play/board_keeper.h"

#include "board/basisspel.h"
#include "menu/menu.h"

namespace velquor {

namespace {
void ignore(std::string_view) {}

CubeColours keptNow(platform::Platform& platform, const LogLine& log) {
  return readKeptBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, log);
}
}  // namespace

CubeColours currentKeptBoard(platform::Platform& platform) {
  return keptNow(platform, [&platform](std::string_view line) { platform.log(line); });
}

void keepColour(platform::Platform& platform, int cube, int colour) {
  // Damage was reported when the board was set up.
  CubeColours board = keptNow(platform, ignore);
  board[cube] = colour;
  keepBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, board);
}

void keepRestart(platform::Platform& platform) {
  if (keptNow(platform, ignore) == CubeColours{}) return;
  keepBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, {});
}

}  // namespace velquor
