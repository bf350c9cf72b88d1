#include "play/board_keeper.h"

#include "board/basisspel.h"
#include "menu/menu.h"
#include "play/klikkleur.h"
#include "progress/move_history.h"

namespace velquor {

namespace {
void ignore(std::string_view) {}

CubeColours keptNow(platform::Platform& platform, const LogLine& log) {
  return readKeptBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, log);
}

// The board becomes `next`, kept with `step` taken on the board before it.
void keep(platform::Platform& platform, int step, const CubeColours& next) {
  // Damage was reported when the board was set up.
  const CubeColours before = keptNow(platform, ignore);
  recordStep(platform.store(), Menu::Keuze, *Basisspel::hetSpel, before, step);
  keepBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, next);
}
}  // namespace

CubeColours currentKeptBoard(platform::Platform& platform) {
  return keptNow(platform, [&platform](std::string_view line) { platform.log(line); });
}

void keepColour(platform::Platform& platform, int cube, int colour) {
  CubeColours board = keptNow(platform, ignore);
  board[cube] = colour;
  keep(platform, cube, board);
}

void keepRestart(platform::Platform& platform) {
  if (keptNow(platform, ignore) == CubeColours{}) return;
  keep(platform, kRestartStep, {});
}

void keepSolved(platform::Platform& platform) { forgetSteps(platform.store()); }

void UndoControl::ZetTerug() {
  const auto board = takeBackStep(platform().store(), Menu::Keuze, *Basisspel::hetSpel);
  if (!board) return;
  keepBoard(platform().store(), Menu::Keuze, *Basisspel::hetSpel, *board);
  Klikkleur* changed = nullptr;
  for (int n = 1; n <= kCubeCount; ++n) {
    Klikkleur& klik = *kubussen[n]->component<Klikkleur>();
    if ((*Basisspel::hetSpel)[n] > 0 || klik.Volgorde == (*board)[n]) continue;
    klik.showColour((*board)[n]);
    changed = &klik;
  }
  // The board it brings back may be a solution: a solve like any other.
  if (changed) changed->checkSolution();
}

void UndoControl::update() {
  if (const auto& key = platform().input().key; key && key->key == platform::Key::Undo) ZetTerug();
}

void UndoControl::lateUpdate() { button->interactable = hasSteps(platform().store(), Menu::Keuze); }

}  // namespace velquor
