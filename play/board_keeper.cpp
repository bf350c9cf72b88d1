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

// The kept board goes from `before` to `next` by `step`, which is kept too.
void keep(platform::Platform& platform, const CubeColours& before, int step, const CubeColours& next) {
  recordStep(platform.store(), Menu::Keuze, *Basisspel::hetSpel, before, step);
  keepBoard(platform.store(), Menu::Keuze, *Basisspel::hetSpel, next);
}
}  // namespace

CubeColours currentKeptBoard(platform::Platform& platform) {
  return keptNow(platform, [&platform](std::string_view line) { platform.log(line); });
}

// Damage in the kept board was reported when the board was set up.
void keepColour(platform::Platform& platform, int cube, int colour) {
  const CubeColours before = keptNow(platform, ignore);
  CubeColours next = before;
  next[cube] = colour;
  keep(platform, before, cube, next);
}

void keepRestart(platform::Platform& platform) {
  const CubeColours before = keptNow(platform, ignore);
  if (before != CubeColours{}) keep(platform, before, kRestartStep, {});
}

void keepSolved(platform::Platform& platform) { forgetSteps(platform.store()); }

void BoardKeeper::ZetTerug() {
  if (const auto board = takeBackStep(platform().store(), Menu::Keuze, *Basisspel::hetSpel))
    keepBoard(platform().store(), Menu::Keuze, *Basisspel::hetSpel, *board);
}

void BoardKeeper::update() {
  if (const auto& key = platform().input().key; key && key->key == platform::Key::Undo) ZetTerug();
}

void BoardKeeper::lateUpdate() {
  // A number that is no puzzle keeps no board: its cubes are only shown.
  if (!isPuzzle(Menu::Keuze)) return;
  const CubeColours kept = keptNow(platform(), ignore);
  Klikkleur* changed = nullptr;
  // A free cube's entry on the board is its colour: the set-up, each tap
  // and showColour put it there.
  const Klikkleur::Board& shown = *Klikkleur::kubusGetal;
  for (int n = 1; n <= kCubeCount; ++n) {
    if ((*Basisspel::hetSpel)[n] > 0 || shown[n] == kept[n]) continue;
    changed = kubussen[n]->component<Klikkleur>();
    changed->showColour(kept[n]);
  }
  // The board an undo brings back may be a solution: a solve like any other.
  if (changed) changed->checkSolution();
  button->interactable = hasSteps(platform().store(), Menu::Keuze);
}

}  // namespace velquor
