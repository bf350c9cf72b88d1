// What a screen reader hears, in each of the game's four languages: the stage
// named by the puzzle and its level, the cursor's cube, a colour change, the
// solve and each screen as it comes up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "play/cube_cursor.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

struct Spoken {
  const char* language;
  const char* stage;
  const char* play;
  const char* cursor;    // the first arrow's cube on puzzle 1: cube 6, free
  const char* coloured;  // the same after one tap
  const char* solved;
  const char* endScreen;
  const char* menu;
};

const Spoken kSpoken[] = {
    {"nl", "DIT IS VELQUOR 1, NIVEAU 'EENVOUDIG'", "spel", "Vlak A, rij 2, kolom 2: leeg",
     "Vlak A, rij 2, kolom 2: blauwe cirkel", "Opgelost", "einde", "menu"},
    {"es", "ESTO ES VELQUOR 1, NIVEL FACIL", "juego", "Cara A, fila 2, columna 2: vacío",
     "Cara A, fila 2, columna 2: círculo azul", "Resuelto", "fin", "menú"},
    {"fr", "CECI EST VELQUOR 1, NIVEAU FACILE", "jeu", "Face A, ligne 2, colonne 2: vide",
     "Face A, ligne 2, colonne 2: cercle bleu", "Résolu", "fin", "menu"},
    {"de", "THIS IS VELQUOR 1, IT'S LEVEL IS EASY", "game", "Face A, row 2, column 2: empty",
     "Face A, row 2, column 2: blue circle", "Solved", "end", "menu"},
};

class Announcements : public ::testing::TestWithParam<Spoken> {};

TEST_P(Announcements, TheStageTheCursorAColourTheSolveAndTheScreens) {
  const Spoken& words = GetParam();
  driver::Options options;
  options.language = words.language;
  driver::HeadlessGame game(options);
  game.startPuzzle(1);
  game.finishReveal();
  const auto& said = game.host().announced;
  EXPECT_EQ(game.host().stageName, words.stage);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), words.play);

  game.key("Right");
  ASSERT_EQ(game.cursor(), 6);
  EXPECT_EQ(said.back(), words.cursor);
  game.key("Enter");
  EXPECT_EQ(said.back(), words.coloured);

  const auto solution = BoardSolver(game.givens()).solve(1).at(0);
  for (int n = 1; n <= kCubeCount; ++n)
    if (game.givens()[n] == 0) game.colour(n, solution[n]);
  EXPECT_EQ(said.back(), words.solved);
  for (int frame = 0; frame < 600 && game.dances() > 0; ++frame) game.clock().frame();
  EXPECT_EQ(said.back(), words.endScreen);
  game.clickButton("NaarMenu");
  EXPECT_EQ(said.back(), words.menu);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Announcements, ::testing::ValuesIn(kSpoken),
                         [](const auto& param) { return std::string(param.param.language); });

}  // namespace
}  // namespace velquor::testing
