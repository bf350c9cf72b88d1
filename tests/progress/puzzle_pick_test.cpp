// The puzzle pick: the picked puzzle becomes current, its level's to-play
// cycle is updated and saved, and the scene reloads with the pick.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "progress/progress_keys.h"

namespace velquor::testing {
namespace {

using Numbers = std::vector<std::int32_t>;
using Entries = std::vector<std::pair<std::string, std::int32_t>>;

Numbers range(int first, int last, int without = 0) {
  Numbers numbers;
  for (int p = first; p <= last; ++p)
    if (p != without) numbers.push_back(p);
  return numbers;
}

Entries toPlay(int level, std::int32_t count, const Numbers& entries) {
  Entries written{{keys::speellijstG(level), count}};
  for (std::size_t j = 0; j < entries.size(); ++j)
    written.emplace_back(keys::speellijstW(level, static_cast<int>(j)), entries[j]);
  return written;
}

struct PickCase {
  const char* what;
  int level;
  Entries store;
  int button;
  std::int32_t keuze;
  Numbers entries;  // the stored to-play list afterwards, count included
  std::int32_t flag;
};

TEST(PuzzlePick, UpdatesTheLevelsToPlayCycleStoresTheChoiceAndReloads) {
  const PickCase cases[] = {
      {"first pick ever in level 2", 2, {}, 1, 251, range(252, 500), 0},
      {"a listed puzzle leaves the list", 1, toPlay(1, 3, {2, 5, 9}), 5, 5, {2, 9}, 0},
      {"already picked in this cycle", 1, toPlay(1, 3, {2, 5, 9}), 7, 7, {2, 5, 9}, 0},
      {"the last entry sets the flag", 1, toPlay(1, 1, {17}), 17, 17, {}, 250},
      {"the last entry of level 2", 2, toPlay(2, 1, {300}), 50, 300, {}, 500},
      {"a new cycle after all were picked",
       3,
       {{keys::niveauGespeeld(3), 750}},
       10,
       510,
       range(501, 750, 510),
       750},
      {"button 250 of level 4", 4, {}, 250, 1000, range(751, 999), 0},
      {"a negative count opens a cycle", 1, toPlay(1, -4, {}), 3, 3, range(1, 250, 3), 0},
      // A damaged count reads only as many entries as a valid one can have.
      {"a damaged count", 1, toPlay(1, 100000, range(2, 250)), 2, 2, range(3, 250), 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    driver::HeadlessGame game;
    game.startPuzzle(1);
    for (const auto& [key, value] : c.store) game.store().write(key, value);
    game.clickButton("NaarMenu");
    game.clickButton("KleurSpel " + std::to_string(c.level));
    game.host().logLines.clear();
    game.clickButton("KiesSpecifiek " + std::to_string(c.button));

    EXPECT_EQ(Menu::Keuze, c.keuze);
    EXPECT_EQ(game.store().saved(), game.store().values());
    EXPECT_EQ(game.store().read(keys::kSpelkeus), c.keuze);
    const std::int32_t count = game.store().read(keys::speellijstG(c.level));
    ASSERT_EQ(count, static_cast<std::int32_t>(c.entries.size()));
    for (int j = 0; j < count; ++j)
      ASSERT_EQ(game.store().read(keys::speellijstW(c.level, j)), c.entries[j]) << j;
    EXPECT_EQ(game.store().read(keys::niveauGespeeld(c.level)), c.flag);
    const auto& log = game.host().logLines;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Niveau = 2"), c.level == 2 ? 1 : 0);
    // The reloaded scene resumes the pick.
    EXPECT_EQ(game.menu().YouPlayText->text, "THIS IS VELQUOR " + std::to_string(c.keuze));
    EXPECT_FALSE(game.shown("Spellenscherm"));
    EXPECT_TRUE(game.shown("KubusSpel"));
  }
}

TEST(PuzzlePick, ChangesTheStoredDataOfOneLevelOnly) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  for (int level = 1; level <= 4; ++level) {
    game.store().write(keys::speellijstG(level), 2);
    game.store().write(keys::speellijstW(level, 0), 250 * level - 1);
    game.store().write(keys::speellijstW(level, 1), 250 * level);
  }
  auto expected = game.store().values();
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 3");
  game.clickButton("KiesSpecifiek 249");
  expected[keys::speellijstG(3)] = 1;
  expected[keys::speellijstW(3, 0)] = 750;
  expected[keys::kSpelkeus] = 749;
  EXPECT_EQ(game.store().values(), expected);
}

TEST(PuzzlePick, ABaseOfNoLevelPicksTheNumberAndTouchesNoLevelData) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  game.menu().PlusFactor = 17;
  auto expected = game.store().values();
  game.menu().KiesSpecifiek(3);
  game.clock().frame();
  expected[keys::kSpelkeus] = 20;
  EXPECT_EQ(Menu::Keuze, 20);
  EXPECT_EQ(game.store().saved(), expected);
}

}  // namespace
}  // namespace velquor::testing
