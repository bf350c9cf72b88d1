#include "board/basisspel.h"

#include "board/opslag_spellen.h"
#include "game_end/eindespel.h"
#include "platform/platform.h"
#include "play/board_keeper.h"
#include "play/klikkleur.h"

namespace velquor {

namespace {
// Each cube touches the one before it, so the cube grows as one unbroken path.
constexpr std::array<std::int8_t, kCubeCount> kRevealOrder{
    1,  2,  3,  4,  17, 18, 19, 22, 25, 28, 52, 51, 38, 35, 32, 29, 41, 54, 56,
    55, 53, 42, 44, 46, 45, 43, 30, 31, 34, 33, 36, 37, 40, 39, 49, 50, 27, 24,
    21, 20, 8,  7,  6,  5,  9,  10, 11, 12, 23, 26, 16, 15, 48, 47, 14, 13};
}  // namespace

std::optional<Basisspel::Givens> Basisspel::hetSpel;

void Basisspel::start() {
  Givens& givens = hetSpel.emplace();  // all zeros
  const OpslagSpellen::Record& record = *OpslagSpellen::Spelwaarden;
  Spelarraylengte = static_cast<std::int32_t>(record.size());
  for (std::int32_t i = 1; i < Spelarraylengte; i += 2) givens[record[i - 1]] = record[i];

  // The board is made here, once, before any cube can be pressed, so that a
  // colour tapped while the cube is still being revealed stays on it.
  Klikkleur::Board& board = Klikkleur::kubusGetal.emplace();

  // The player's colours come back on the free cubes, each cube showing its
  // kept colour from the moment the reveal shows it.
  const CubeColours kept = currentKeptBoard(platform());
  CubeColours whole = kept;
  for (int n = 1; n <= kCubeCount; ++n)
    if (givens[n] > 0) whole[n] = givens[n];
  solvedAtStart_ = solves(whole);

  for (int n = 1; n <= kCubeCount; ++n) {
    Klikkleur& klik = *kubusArray[n]->component<Klikkleur>();
    const std::int32_t colour = givens[n] > 0 ? 0 : kept[n];
    grijp = kubusArray[n]->component<platform::Renderer>();
    grijp->setMaterial(colour > 0 ? klik.drukKleur[colour] : aanvangKleur[givens[n]]);
    klik.Volgorde = board[n] = colour;
    klik.finished = solvedAtStart_;
    kubusArray[n]->setActive(false);
  }
  startRoutine(Kubusloop());
}

platform::Routine Basisspel::Kubusloop() {
  co_await platform::wait(korteTijd);
  for (const int n : kRevealOrder) {
    kubusArray[n]->setActive(true);
    co_await platform::wait(korteTijd);
  }
}

void Basisspel::EindProcedure() { SpelEinde->startRoutine(SpelEinde->Eindespeldansje()); }

}  // namespace velquor
