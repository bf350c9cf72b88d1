// The puzzle load: the record of Keuze (17 while none is set) becomes a new
// Spelwaarden at every scene start; a number without a record keeps the old one.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver/headless_game.h"
#include "board/opslag_spellen.h"
#include "menu/menu.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"
#include "tests/support/listed_records.h"

namespace velquor::testing {
namespace {

struct LoadTest : ::testing::Test {
  // The scene's own load, run again with Keuze set by hand.
  const OpslagSpellen& loadWith(std::int32_t keuze) {
    Menu::Keuze = keuze;
    auto& opslag = game.find<OpslagSpellen>();
    opslag.start();
    return opslag;
  }
  driver::HeadlessGame game;
};

struct LoadCase {
  std::int32_t keuze;
  int expectedPuzzle;
};

TEST_F(LoadTest, LoadsTheRecordOfKeuzeAndPuzzle17WhileKeuzeIsNotSet) {
  game.startPuzzle(5);
  const LoadCase cases[] = {{0, 17},    {-1, 17},   {-1000, 17}, {1, 1},     {17, 17},
                            {250, 250}, {251, 251}, {501, 501},  {752, 752}, {1000, 1000}};
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.keuze);
    const auto before = OpslagSpellen::Spelwaarden;
    const OpslagSpellen& opslag = loadWith(c.keuze);
    EXPECT_EQ(opslag.spelnr(), c.expectedPuzzle);
    ASSERT_NE(OpslagSpellen::Spelwaarden, nullptr);
    EXPECT_EQ(*OpslagSpellen::Spelwaarden, test::listed(c.expectedPuzzle));
    EXPECT_NE(OpslagSpellen::Spelwaarden, before);
    EXPECT_EQ(Menu::Keuze, c.keuze);
  }
}

TEST_F(LoadTest, TwoLoadsOfOneNumberGiveDistinctArraysWithEqualContents) {
  game.startPuzzle(1);
  const auto first = OpslagSpellen::Spelwaarden;
  game.engine().loadScene(kSpel1);
  game.clock().frame();
  ASSERT_NE(OpslagSpellen::Spelwaarden, first);
  EXPECT_EQ(*OpslagSpellen::Spelwaarden, *first);
}

TEST_F(LoadTest, ANumberAboveTheCatalogueKeepsThePreviousArray) {
  game.startPuzzle(1000);
  const auto previous = OpslagSpellen::Spelwaarden;
  for (const std::int32_t damaged : {1001, 5000}) {
    game.store().write(keys::kSpelkeus, damaged);
    game.engine().loadScene(kSpel1);
    game.clock().frame();
    EXPECT_EQ(Menu::Keuze, damaged);
    EXPECT_EQ(game.find<OpslagSpellen>().spelnr(), damaged);
    EXPECT_EQ(OpslagSpellen::Spelwaarden, previous);
    EXPECT_EQ(game.givens()[7], 2);  // the board is still built from puzzle 1000
  }
}

TEST_F(LoadTest, ANumberAboveTheCatalogueOnTheFirstStartLoadsPuzzle17AndSaysSo) {
  game.startPuzzle(1001);
  EXPECT_EQ(Menu::Keuze, 1001);
  EXPECT_EQ(game.find<OpslagSpellen>().spelnr(), 17);
  ASSERT_NE(OpslagSpellen::Spelwaarden, nullptr);
  EXPECT_EQ(*OpslagSpellen::Spelwaarden, test::listed(17));
  EXPECT_EQ(game.givens()[1], 2);  // the board is built from it
  const auto& log = game.host().logLines;
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("1001") != l.npos; }),
      1);
}

TEST(LoadBeforeAnyStart, NoRecordIsHeld) {
  driver::HeadlessGame game;
  EXPECT_EQ(OpslagSpellen::Spelwaarden, nullptr);
}

}  // namespace
}  // namespace velquor::testing
