// The outbound links and the other-games screen: only the fixed addresses are
// opened, and the links change no screen and no stored value.
#include "menu/links.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "app/driver/headless_game.h"
#include "menu/menu.h"

namespace velquor::testing {
namespace {

// Each test begins on the menu, reached from puzzle 12, with the shown screens and the stored
// values kept as a baseline. It then follows links, reads the addresses collected by the host and
// compares screens and store with that baseline. The baseline is taken last in the setup, so
// whatever starting the puzzle changes does not count.
struct LinksTest : ::testing::Test {
  void SetUp() override {
    game.startPuzzle(12);
    game.clickButton("NaarMenu");
    flags = game.screensShown();
    stored = game.store().values();
  }
  void expectNothingElseChanged() const {
    EXPECT_EQ(game.screensShown(), flags);
    EXPECT_EQ(game.store().values(), stored);
  }
  driver::HeadlessGame game;
  std::vector<bool> flags;
  engine::StoreValues stored;
};

TEST_F(LinksTest, RatingAndPrivacyOpenTheirPages) {
  game.clickButton("NaarRateUs");
  game.clickButton("NaarPrivacyPolicy");
  EXPECT_EQ(game.host().opened,
            (std::vector<std::string>{std::string(links::kRateUs), std::string(links::kPrivacyPolicy)}));
  EXPECT_NE(links::kRateUs, links::kPrivacyPolicy);
  expectNothingElseChanged();
}

TEST_F(LinksTest, NumbersOutside1To8OpenNothing) {
  for (const std::int32_t number : {0, 9, -1, 100, INT_MIN, INT_MAX}) game.menu().NaarDravonSpel(number);
  EXPECT_TRUE(game.host().opened.empty());
  expectNothingElseChanged();
}

TEST_F(LinksTest, TheEightButtonsOpenEightDifferentStorePages) {
  game.clickButton("NaarDravonScherm");
  // The click above changed the screens, so the comparison at the end needs a new baseline.
  flags = game.screensShown();
  for (int n = 1; n <= 8; ++n) game.clickButton("NaarDravonSpel " + std::to_string(n));
  // Stops here on a wrong count, since the loop below indexes all eight entries.
  ASSERT_EQ(game.host().opened.size(), 8u);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(game.host().opened[n - 1], links::kOtherGames[n - 1]);
  // A set drops duplicates, so two buttons sharing one address would leave 7.
  EXPECT_EQ(std::set<std::string>(game.host().opened.begin(), game.host().opened.end()).size(), 8u);
  expectNothingElseChanged();
}

TEST_F(LinksTest, TheOtherGamesScreenLeadsBackToTheMenu) {
  game.clickButton("NaarDravonScherm");
  EXPECT_TRUE(game.shown("DravonSpellenScherm"));
  EXPECT_FALSE(game.shown("Beeldscherm"));
  game.clickButton("TerugnaarBeeldscherm");
  EXPECT_TRUE(game.host().opened.empty());
  // The flags still date from the menu, so the way back must restore exactly those screens.
  expectNothingElseChanged();
}

}  // namespace
}  // namespace velquor::testing
