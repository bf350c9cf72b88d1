// One cube's tap handling: a tap on a free cube steps it through the colour
// cycle, and every press end on a free cube copies the givens into the shared
// board and checks the 36 lines; a solved board goes to Eindespel::Feest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class Eindespel;

// The solution check's rule: every cube coloured and each of the 36 lines
// holding four different colours.
bool solves(const std::array<std::int32_t, kCubeCount + 1>& board);

class Klikkleur : public platform::Component {
 public:
  // Indexed by cube number; entry 0 belongs to no cube and stays 0.
  using Board = std::array<std::int32_t, kCubeCount + 1>;

  // Given colour of the cube whose press end is being handled.
  static std::int32_t startKleur;

  std::int32_t kubusNummer = 0;                      // set in the scene
  std::vector<const platform::Material*> drukKleur;  // the cycle's looks, set in the scene
  platform::Renderer* rend = nullptr;
  std::int32_t Volgorde = 0;  // place in the cycle = colour index

  // Current colour index of every cube, shared by all of them; made afresh by
  // the board set-up at every scene start, empty before the first.
  static std::optional<Board> kubusGetal;

  // 1 per line that held at the latest check; sized before the start too, as
  // an undo can check a cube the reveal has not shown yet.
  std::vector<std::int32_t> deVergelijkingen = std::vector<std::int32_t>(kLineCount + 1, 0);
  std::int32_t totVergelijkingen = 0;
  float xb = 0, yb = 0;            // where the latest press began
  float xe = 0, ye = 0;            // where the latest press ended
  float xw = 0, yw = 0;            // the beginning, taken at the press end
  float afstand = 0;               // squared pixels between the two
  Eindespel* spelEinde = nullptr;  // set in the scene
  // The scene opened on this puzzle solved: the board stays as it is, and a
  // player who wants to play it again restarts it.
  bool finished = false;

  void start() override;
  void pressBegin() override;
  void pressEnd() override;
  // Shows colour index `colour` and puts it on the board, as a tap does but
  // logging nothing (an undo brings a colour back).
  void showColour(std::int32_t colour);
  // Copies the givens into the board, checks the 36 lines and hands a solved
  // board to Feest; every press end on a free cube ends with it.
  void checkSolution();
};

}  // namespace velquor
