/*
 * Steps a free cube through its colours on a tap and looks for a solved board. pressBegin and
 * pressEnd measure the pointer's travel; a short one changes the cube's look, the shared board and
 * the kept board, and checkSolution then tests the whole cube. The board set-up must have filled
 * hetSpel and kubusGetal before a press ends.
 */
#include "play/klikkleur.h"

#include "board/basisspel.h"
#include "game_end/eindespel.h"
#include "platform/platform.h"
#include "play/board_keeper.h"

namespace velquor {

namespace {
// A press that moved this far (squared pixels) or more is a drag, not a tap.
constexpr float kTapLimit = 100;

bool fourDifferent(const Klikkleur::Board& board, const std::array<std::int8_t, 4>& line) {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (board[line[i]] == board[line[j]]) return false;
  return true;
}
}  // namespace

bool solves(const Klikkleur::Board& board) {
  // Blanks are ruled out first, since a line holding 0, 1, 2, 3 would pass as four different.
  for (int n = 1; n <= kCubeCount; ++n)
    if (board[n] == 0) return false;
  for (const auto& line : kLines)
    if (!fourDifferent(board, line)) return false;
  return true;
}

std::int32_t Klikkleur::startKleur = 0;
std::optional<Klikkleur::Board> Klikkleur::kubusGetal;

void Klikkleur::start() {
  rend = object().component<platform::Renderer>();
  rend->setEnabled(true);
  deVergelijkingen.assign(kLineCount + 1, 0);
}

void Klikkleur::pressBegin() {
  const platform::Input& input = platform().input();
  if (!input.pointerWentDown) return;
  xb = input.pointerPosition.x;
  yb = input.pointerPosition.y;
}

void Klikkleur::pressEnd() {
  xw = xb;
  yw = yb;
  const Basisspel::Givens& givens = *Basisspel::hetSpel;
  startKleur = givens[kubusNummer];
  if (startKleur > 0 || finished) return;

  const platform::Input& input = platform().input();
  if (input.pointerWentUp) {
    xe = input.pointerPosition.x;
    ye = input.pointerPosition.y;
  }
  // Left squared to match kTapLimit: a move of 6 by 7 pixels gives 85, a tap; 6 by 8 gives 100, a
  // drag.
  afstand = (xe - xw) * (xe - xw) + (ye - yw) * (ye - yw);

  Board& board = *kubusGetal;
  if (afstand < kTapLimit) {
    ++Volgorde;
    if (Volgorde == static_cast<std::int32_t>(drukKleur.size())) Volgorde = 0;
    platform().log(Volgorde);
    board[kubusNummer] = Volgorde;
    rend->setMaterial(drukKleur[Volgorde]);
    // Kept before the check, because a solve forgets the steps; the other way round, this step
    // would outlive it.
    keepColour(platform(), kubusNummer, Volgorde);
  }
  checkSolution();
}

void Klikkleur::checkSolution() {
  const Basisspel::Givens& givens = *Basisspel::hetSpel;
  Board& board = *kubusGetal;
  for (int n = 1; n <= kCubeCount; ++n)
    if (givens[n] > 0) board[n] = givens[n];
  // With a blank left, deVergelijkingen and totVergelijkingen keep the result of the last full
  // check.
  for (int n = 1; n <= kCubeCount; ++n)
    if (board[n] == 0) return;

  for (int k = 1; k <= kLineCount; ++k) deVergelijkingen[k] = fourDifferent(board, kLines[k - 1]) ? 1 : 0;
  totVergelijkingen = 0;
  for (const std::int32_t held : deVergelijkingen) totVergelijkingen += held;
  if (totVergelijkingen == kLineCount) {
    keepSolved(platform());
    spelEinde->Feest();
  }
}

// Runs no check itself: BoardKeeper sets every cube that differs, then checks once.
void Klikkleur::showColour(std::int32_t colour) {
  Volgorde = colour;
  (*kubusGetal)[kubusNummer] = colour;
  // Not `rend`: a cube the reveal has not shown yet has not started.
  object().component<platform::Renderer>()->setMaterial(drukKleur[colour]);
}

}  // namespace velquor
