// What the tests expect of play on the real scene: the reveal's order and
// length, the dance's length, and a solver that finds a board's solutions.
#pragma once

#include <array>
#include <vector>

#include "board/basisspel.h"
#include "play/cube_table.h"
#include "play/klikkleur.h"

namespace velquor::testing {

inline constexpr double kRevealSeconds = 2.28;
inline constexpr double kDanceSeconds = 3.14;

// The order in which the reveal shows the cubes.
inline constexpr std::array<int, kCubeCount> kRevealOrder{
    1,  2,  3,  4,  17, 18, 19, 22, 25, 28, 52, 51, 38, 35, 32, 29, 41, 54, 56,
    55, 53, 42, 44, 46, 45, 43, 30, 31, 34, 33, 36, 37, 40, 39, 49, 50, 27, 24,
    21, 20, 8,  7,  6,  5,  9,  10, 11, 12, 23, 26, 16, 15, 48, 47, 14, 13};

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
