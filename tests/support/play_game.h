// A headless game with the real scene, plus what the game tests do over and
// over: start a puzzle, reach a cube, colour it, and solve a board.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/basisspel.h"
#include "game_end/eindespel.h"
#include "platform/platform.h"
#include "play/cube_table.h"
#include "play/klikkleur.h"
#include "progress/progress_keys.h"
#include "tests/support/headless_game.h"

namespace velquor::testing {

inline constexpr double kRevealSeconds = 2.28;
inline constexpr double kDanceSeconds = 3.14;

// The order in which the reveal shows the cubes.
inline constexpr std::array<int, kCubeCount> kRevealOrder{
    1,  2,  3,  4,  17, 18, 19, 22, 25, 28, 52, 51, 38, 35, 32, 29, 41, 54, 56,
    55, 53, 42, 44, 46, 45, 43, 30, 31, 34, 33, 36, 37, 40, 39, 49, 50, 27, 24,
    21, 20, 8,  7,  6,  5,  9,  10, 11, 12, 23, 26, 16, 15, 48, 47, 14, 13};

struct PlayGame : HeadlessGame {
  using HeadlessGame::HeadlessGame;

  // A resumed game of `puzzle`: the menu reads it from the store.
  void startPuzzle(int puzzle) {
    store.write(keys::kSpelkeus, puzzle);
    start();
  }
  // Runs until the reveal is over (2.28 s at nominal pauses, longer when each
  // pause ends on a later frame) and the last cube has started.
  void finishReveal() {
    while (find<Basisspel>().runningRoutines() > 0) clock.frame();
    clock.frame();
  }

  platform::Object& kubus(int n) const { return object("Kubus" + std::to_string(n)); }
  Klikkleur& klik(int n) const { return *kubus(n).component<Klikkleur>(); }
  Eindespel& eindespel() const { return find<Eindespel>(); }
  int dances() const { return eindespel().runningRoutines(); }
  const Klikkleur::Board& board() const { return *Klikkleur::kubusGetal; }
  const Basisspel::Givens& givens() const { return *Basisspel::hetSpel; }

  // The pointer goes down on `target` at `from` and comes up at `to` a frame later.
  void pressFromTo(platform::Object& target, platform::Vec2 from, platform::Vec2 to) {
    engine.pressNextOn(target);
    engine.events().pointerDown(from);
    clock.frame();
    engine.events().pointerUp(to);
    clock.frame();
  }
  void tapCube(int n) { press(kubus(n)); }
  // Taps a free cube until it shows `colour` (at most four taps).
  void colour(int n, int colour) {
    for (int taps = 0; taps < 5 && klik(n).Volgorde != colour; ++taps) tapCube(n);
  }
};

// Every colouring of the free cubes that holds all 36 lines, up to `cap` of
// them; cubes are filled most constrained first.
class BoardSolver {
 public:
  using Board = Klikkleur::Board;

  explicit BoardSolver(const Basisspel::Givens& givens) : board_(givens) {
    for (const auto& line : kLines)
      for (const int cube : line)
        for (const int other : line)
          if (other != cube) peers_[cube].push_back(other);
  }
  std::vector<Board> solve(int cap) {
    cap_ = cap;
    search();
    return found_;
  }

 private:
  int candidates(int cube) const {
    int mask = 0b11110;
    for (const int peer : peers_[cube]) mask &= ~(1 << board_[peer]);
    return mask;
  }
  void search() {
    if (static_cast<int>(found_.size()) >= cap_) return;
    int best = 0, bestMask = 0, bestCount = 5;
    for (int cube = 1; cube <= kCubeCount; ++cube) {
      if (board_[cube] != 0) continue;
      const int mask = candidates(cube);
      const int count = __builtin_popcount(mask);
      if (count < bestCount) best = cube, bestMask = mask, bestCount = count;
    }
    if (best == 0) {
      found_.push_back(board_);
      return;
    }
    for (int colour = 1; colour <= 4; ++colour) {
      if (!(bestMask & (1 << colour))) continue;
      board_[best] = colour;
      search();
      board_[best] = 0;
    }
  }

  Board board_;
  std::array<std::vector<int>, kCubeCount + 1> peers_;
  std::vector<Board> found_;
  int cap_ = 1;
};

inline Klikkleur::Board solutionOf(const Basisspel::Givens& givens) {
  return BoardSolver(givens).solve(1).at(0);
}

// Lines through `cube`.
inline int linesThrough(int cube) {
  int count = 0;
  for (const auto& line : kLines)
    for (const int member : line) count += member == cube;
  return count;
}

}  // namespace velquor::testing
