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

// Both ends are included. Puzzle numbers start at 1, so the default 0 leaves nothing out;
// range(501, 750, 510) gives the 249 numbers of level 3 without 510.
Numbers range(int first, int last, int without = 0) {
  Numbers numbers;
  for (int p = first; p <= last; ++p)
    if (p != without) numbers.push_back(p);
  return numbers;
}

// The count is a parameter of its own, so a case can store one that disagrees with the entries:
// toPlay(1, 100000, range(2, 250)) writes 249 entries under a count of 100000. Entries go to
// indices from 0 up.
Entries toPlay(int level, std::int32_t count, const Numbers& entries) {
  Entries written{{keys::speellijstG(level), count}};
  for (std::size_t j = 0; j < entries.size(); ++j)
    written.emplace_back(keys::speellijstW(level, static_cast<int>(j)), entries[j]);
  return written;
}

// One pick and the state it must leave. Buttons count from 1 within their level, so keuze is 250 *
// (level - 1) + button: button 50 of level 2 picks puzzle 300.
struct PickCase {
  const char* what;
  int level;
  Entries store;
  int button;
  std::int32_t keuze;
  Numbers entries;  // the stored to-play list afterwards, count included
  // Expected niveauGespeeld: 0 while the list still holds entries, and the level's last puzzle
  // number, 250 * level, once it is empty.
  std::int32_t flag;
  int damagedLines = 0;  // log lines saying the stored list was damaged
};

// A damaged to-play list (a count above 249, entries missing, repeated or of
// another level) would keep entries no pick removes: the pick repairs it to
// the level's distinct puzzles in ascending order, with one log line.
Entries countOf300WithEntries0To49Missing() {
  Entries stored{{keys::speellijstG(1), 300}};
  // Entry j holds j + 2, so 199 puzzles are stored, from 52 at index 50 to 250 at index 248.
  // Indices 0 to 49 have no key at all.
  for (int j = 50; j < 249; ++j) stored.emplace_back(keys::speellijstW(1, j), j + 2);  // 52..250
  return stored;
}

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
      {"a damaged count", 1, toPlay(1, 100000, range(2, 250)), 2, 2, range(3, 250), 0, 1},
      {"a count of 300 with entries 0..49 missing", 1, countOf300WithEntries0To49Missing(), 52, 52,
       range(53, 250), 0, 1},
      {"repeats and another level's puzzle", 1, toPlay(1, 4, {9, 260, 9, 4}), 9, 9, {4}, 0, 1},
      {"the last valid entry ends the cycle", 2, toPlay(2, 3, {0, 300, 7}), 50, 300, {}, 500, 1},
      {"no valid entry at all ends the cycle", 1, toPlay(1, 2, {0, 999}), 3, 3, {}, 250, 1},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own game, so no list or flag carries over from the case before.
    driver::HeadlessGame game;
    game.startPuzzle(1);
    // Written after the start, so that the case's values stand over anything the start stored
    // under the same keys.
    for (const auto& [key, value] : c.store) game.store().write(key, value);
    game.clickButton("NaarMenu");
    game.clickButton("KleurSpel " + std::to_string(c.level));
    // Cleared just before the pick, so the line counts below leave out whatever the start and the
    // menu logged.
    game.host().logLines.clear();
    game.clickButton("KiesSpecifiek " + std::to_string(c.button));

    EXPECT_EQ(Menu::Keuze, c.keuze);
    // Nothing the pick wrote may still be waiting for a save.
    EXPECT_EQ(game.store().saved(), game.store().values());
    EXPECT_EQ(game.store().read(keys::kSpelkeus), c.keuze);
    const std::int32_t count = game.store().read(keys::speellijstG(c.level));
    // Must stop the test on a mismatch, because the loop below indexes c.entries up to the stored
    // count.
    ASSERT_EQ(count, static_cast<std::int32_t>(c.entries.size()));
    for (int j = 0; j < count; ++j)
      ASSERT_EQ(game.store().read(keys::speellijstW(c.level, j)), c.entries[j]) << j;
    EXPECT_EQ(game.store().read(keys::niveauGespeeld(c.level)), c.flag);
    const auto& log = game.host().logLines;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Niveau = 2"), c.level == 2 ? 1 : 0);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.find("is damaged") != std::string::npos; }),
        c.damagedLines);
    // The reloaded scene resumes the pick.
    EXPECT_EQ(game.menu().YouPlayText->text, "THIS IS VELQUOR " + std::to_string(c.keuze));
    EXPECT_FALSE(game.shown("Spellenscherm"));
    EXPECT_TRUE(game.shown("KubusSpel"));
  }
}

// Picking what a repaired list still holds ends the cycle.
TEST(PuzzlePick, ARepairedToPlayListRunsToItsEnd) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  for (const auto& [key, value] : countOf300WithEntries0To49Missing()) game.store().write(key, value);
  // The first pick repairs the list to 52..250, and each of the 199 picks then removes its own
  // puzzle. Level 1 starts at puzzle 1, so button and puzzle numbers are the same here. The pick
  // of 250 empties the list and sets the flag.
  for (int puzzle = 52; puzzle <= 250; ++puzzle) {
    game.clickButton("NaarMenu");
    game.clickButton("KleurSpel 1");
    game.clickButton("KiesSpecifiek " + std::to_string(puzzle));
  }
  EXPECT_EQ(game.store().read(keys::speellijstG(1)), 0);
  EXPECT_EQ(game.store().read(keys::niveauGespeeld(1)), 250);
}

TEST(PuzzlePick, ChangesTheStoredDataOfOneLevelOnly) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  for (int level = 1; level <= 4; ++level) {
    game.store().write(keys::speellijstG(level), 2);
    // Every level lists its last two puzzles; level 3 gets 749 and 750.
    game.store().write(keys::speellijstW(level, 0), 250 * level - 1);
    game.store().write(keys::speellijstW(level, 1), 250 * level);
  }
  // Copied before the pick and then edited by hand, so comparing the whole map also catches a
  // write to another level's keys.
  auto expected = game.store().values();
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 3");
  game.clickButton("KiesSpecifiek 249");
  // Button 249 of level 3 is puzzle 749. Removing it moves 750 down to index 0 and lowers the
  // count to 1. Index 1 is not edited here: the old 750 stays stored there, past the end of the
  // list.
  expected[keys::speellijstG(3)] = 1;
  expected[keys::speellijstW(3, 0)] = 750;
  expected[keys::kSpelkeus] = 749;
  EXPECT_EQ(game.store().values(), expected);
}

TEST(PuzzlePick, ABaseOfNoLevelPicksTheNumberAndTouchesNoLevelData) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  // The levels start at 0, 250, 500 and 750, so 17 belongs to none of them. The pick still adds it
  // to the button number: 17 + 3 = 20.
  game.menu().PlusFactor = 17;
  auto expected = game.store().values();
  game.menu().KiesSpecifiek(3);
  game.clock().frame();
  expected[keys::kSpelkeus] = 20;
  EXPECT_EQ(Menu::Keuze, 20);
  // Compares the saved values, so the choice must have been saved as well as written.
  EXPECT_EQ(game.store().saved(), expected);
}

}  // namespace
}  // namespace velquor::testing
