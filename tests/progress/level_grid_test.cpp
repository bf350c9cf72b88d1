// The level grid: captions of the shown level, and each button coloured
// unplayed, played (not finished) or finished from the stored progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <utility>

#include "app/driver/headless_game.h"
#include "game_end/eindespel.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"

namespace velquor::testing {
namespace {

// What a button's colours say, compared with the menu's own three. Other stands for colours that
// match none of them or differ between the button's states, so that such a button fails with a
// readable name.
enum class Shown { Unplayed, Played, Finished, Other };

const char* name(Shown s) {
  switch (s) {
    case Shown::Unplayed:
      return "unplayed";
    case Shown::Played:
      return "played";
    case Shown::Finished:
      return "finished";
    case Shown::Other:
      break;
  }
  return "other";
}

Shown shownAs(const Menu& menu, const platform::ColorSet& colours) {
  // Normal, highlighted and pressed must agree, or a button would change its meaning under the
  // pointer. Selected and disabled are not looked at, as opening the grid leaves them as they
  // were.
  if (colours.highlighted != colours.normal || colours.pressed != colours.normal) return Shown::Other;
  if (colours.normal == menu.speelKleur) return Shown::Unplayed;
  if (colours.normal == menu.gespeeldKleur) return Shown::Played;
  if (colours.normal == menu.uitKleur) return Shown::Finished;
  return Shown::Other;
}

using Entries = std::vector<std::pair<std::string, std::int32_t>>;

// Entries go straight into the running game's store and must be written before openGrid, because
// the buttons take their colours when the grid opens.
struct GridGame : driver::HeadlessGame {
  void write(const Entries& entries) {
    for (const auto& [key, value] : entries) store().write(key, value);
  }
  // Opens the level's grid from the menu, as the player does.
  void openGrid(int level) {
    clickButton("NaarMenu");
    clickButton("KleurSpel " + std::to_string(level));
  }
  Shown shownAt(int k) const { return shownAs(menu(), gridButton(k).colors); }
  // Every button shows `rest` except those listed.
  void expectGrid(Shown rest, const std::vector<std::pair<int, Shown>>& exceptions = {}) const {
    for (int k = 1; k <= 250; ++k) {
      // Exceptions name buttons 1 to 250, not puzzles: puzzle 751 on level 4 is button 1.
      Shown expected = rest;
      for (const auto& [slot, s] : exceptions)
        if (slot == k) expected = s;
      // The std::string makes gtest compare the names as text rather than as pointers. ASSERT
      // leaves only this function; a caller that must stop as well wraps the call, as the
      // full-cycle test does.
      ASSERT_EQ(name(shownAt(k)), std::string(name(expected))) << "button " << k;
    }
  }
};

struct GridTest : ::testing::Test {
  void SetUp() override { game.startPuzzle(1); }
  GridGame game;
};

TEST(Grid, TheProgressColoursKeepTheirChannelValuesAsGiven) {
  const Menu menu;
  EXPECT_EQ(menu.gespeeldKleur, (platform::Color{255, 255, 0, 1}));
  EXPECT_EQ(menu.speelKleur, (platform::Color{200, 200, 200, 1}));
  EXPECT_EQ(menu.uitKleur, (platform::Color{0, 255, 0, 1}));
}

TEST_F(GridTest, AnEmptyStoreShowsLevel3AsUnplayedWithItsNumbers) {
  std::vector<platform::ColorSet> before;
  for (int k = 1; k <= 250; ++k) before.push_back(game.gridButton(k).colors);
  game.openGrid(3);
  // A level has 250 puzzles, so level 3 starts after 2 * 250 = 500 and its buttons read 501 to
  // 750.
  EXPECT_EQ(game.menu().PlusFactor, 500);
  for (int k = 1; k <= 250; ++k) {
    EXPECT_EQ(game.gridButton(k).caption()->text, std::to_string(500 + k));
    const platform::ColorSet& c = game.gridButton(k).colors;
    EXPECT_FLOAT_EQ(c.multiplier, 0.85f);
    EXPECT_EQ(c.selected, before[k - 1].selected);
    EXPECT_EQ(c.disabled, before[k - 1].disabled);
    EXPECT_FLOAT_EQ(c.fade, before[k - 1].fade);
  }
  game.expectGrid(Shown::Unplayed);
  EXPECT_TRUE(game.shown("Spellenscherm"));
  EXPECT_FALSE(game.shown("Beeldscherm"));
}

// Writes the count together with its zero-based entries. A puzzle on the list shows unplayed and,
// once the count is not zero, one missing from it shows played.
Entries toPlay(int level, const std::vector<std::int32_t>& entries) {
  Entries written{{keys::speellijstG(level), static_cast<std::int32_t>(entries.size())}};
  for (std::size_t j = 0; j < entries.size(); ++j)
    written.emplace_back(keys::speellijstW(level, static_cast<int>(j)), entries[j]);
  return written;
}

// The values are puzzle numbers over all levels, so one list serves the four grids and each grid
// takes only those in its own range of 250.
Entries finished(const std::vector<std::int32_t>& puzzles) {
  Entries written{{keys::kAantalUitgespeeld, static_cast<std::int32_t>(puzzles.size())}};
  for (std::size_t i = 0; i < puzzles.size(); ++i)
    written.emplace_back(keys::uitgespeeldeSpellen(static_cast<int>(i)), puzzles[i]);
  return written;
}

// Where both hold the same key, b's value wins, being written last.
Entries both(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct ColourCase {
  const char* what;
  int level;
  Entries store;
  Shown rest;
  std::vector<std::pair<int, Shown>> exceptions;
};

TEST(Grid, EachButtonTakesTheFirstColourRuleThatApplies) {
  // The order is finished, then all picked, then the to-play list, then unplayed. All picked means
  // that niveauGespeeld holds the level's highest puzzle number: 250, 500 or 750 here. A count of
  // -3 is not zero, so the level counts as entered with nothing left on its list. Puzzle 600 on
  // level 3 is button 600 - 500 = 100.
  const ColourCase cases[] = {
      {"never entered", 1, {}, Shown::Unplayed, {}},
      {"on the to-play list",
       1,
       toPlay(1, {2, 5, 9}),
       Shown::Played,
       {{2, Shown::Unplayed}, {5, Shown::Unplayed}, {9, Shown::Unplayed}}},
      {"all picked beats the list",
       1,
       both(toPlay(1, {2, 5, 9}), {{keys::niveauGespeeld(1), 250}}),
       Shown::Played,
       {}},
      {"all picked with no cycle open", 2, {{keys::niveauGespeeld(2), 500}}, Shown::Played, {}},
      {"finished beats every other rule",
       1,
       finished({5, 250, 751, 300}),
       Shown::Unplayed,
       {{5, Shown::Finished}, {250, Shown::Finished}}},
      {"finished on level 4",
       4,
       finished({751, 1000, 250}),
       Shown::Unplayed,
       {{1, Shown::Finished}, {250, Shown::Finished}}},
      {"finished of other levels", 2, finished({250, 501, 751}), Shown::Unplayed, {}},
      {"finished over all picked",
       3,
       both(finished({600}), {{keys::niveauGespeeld(3), 750}}),
       Shown::Played,
       {{100, Shown::Finished}}},
      {"negative to-play count", 1, {{keys::speellijstG(1), -3}}, Shown::Played, {}},
      // A damaged store: entries outside the level are skipped.
      {"to-play entries of no slot",
       1,
       toPlay(1, {0, -5, 251, INT_MIN, INT_MAX, 3}),
       Shown::Played,
       {{3, Shown::Unplayed}}},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so that entries of an earlier one cannot colour this grid.
    GridGame game;
    game.startPuzzle(1);
    game.write(c.store);
    game.openGrid(c.level);
    game.expectGrid(c.rest, c.exceptions);
  }
}

TEST_F(GridTest, ADamagedToPlayCountReadsNoMoreThan249Entries) {
  std::vector<std::int32_t> all;
  for (int p = 1; p <= 250; ++p) all.push_back(p);
  game.write(toPlay(1, all));
  // Only the count is damaged; all 250 entries are there. Reading stops after index 248, so the
  // last entry, 250, is not found and its button shows played. A list in use holds at most 249,
  // since the pick that opens it takes one off at once.
  game.write({{keys::speellijstG(1), 100000}});
  game.openGrid(1);
  game.expectGrid(Shown::Unplayed, {{250, Shown::Played}});
  EXPECT_NE(
      std::find_if(game.host().logLines.begin(), game.host().logLines.end(),
                   [](const std::string& l) { return l.find("100000 is damaged") != std::string::npos; }),
      game.host().logLines.end());
}

TEST_F(GridTest, ADamagedFinishedCountReadsNoMoreThan1000Entries) {
  // Index 1000 lies just past the 1000 entries that may be read, so puzzle 5 stays unplayed; index
  // 3 is read although its neighbours are absent.
  game.write({{keys::kAantalUitgespeeld, INT_MAX},
              {keys::uitgespeeldeSpellen(3), 7},
              {keys::uitgespeeldeSpellen(1000), 5}});
  game.openGrid(1);
  game.expectGrid(Shown::Unplayed, {{7, Shown::Finished}});
}

TEST_F(GridTest, ALevelOutside1To4KeepsTheBaseAndShowsEveryButtonAsPlayed) {
  for (const std::int32_t level : {0, 5, -1, INT_MAX}) {
    SCOPED_TRACE(level);
    // Level 3 goes first so that a kept base of 500 can be told from one reset to 0.
    game.menu().KleurSpel(3);
    game.menu().KleurSpel(level);
    EXPECT_EQ(game.menu().PlusFactor, 500);
    for (int k = 1; k <= 250; ++k) {
      ASSERT_EQ(game.gridButton(k).caption()->text, std::to_string(500 + k));
      ASSERT_FLOAT_EQ(game.gridButton(k).colors.multiplier, 0.85f);
    }
    game.expectGrid(Shown::Played);
    EXPECT_TRUE(game.shown("Spellenscherm"));
  }
}

TEST_F(GridTest, APickedPuzzleShowsAsPlayedAndOnceSolvedAsFinished) {
  game.openGrid(1);
  game.clickButton("KiesSpecifiek 7");
  EXPECT_EQ(Menu::Keuze, 7);
  game.openGrid(1);
  game.expectGrid(Shown::Unplayed, {{7, Shown::Played}});

  game.clickButton("NaarSpel");
  // Called directly, this records puzzle 7 without its board being filled in; the grid has to be
  // opened again to show it.
  game.find<Eindespel>().Feest();  // solved; recorded without a save
  game.clock().wait(4);            // the celebration ends on the end screen
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 1");
  game.expectGrid(Shown::Unplayed, {{7, Shown::Finished}});
}

TEST(Grid, APuzzleReachedByNieuwSpelKeepsItsUnplayedColour) {
  GridGame game;
  game.startPuzzle(250);
  game.clickButton("NieuwSpel");
  // Puzzle 251 is button 1 of level 2. Moving on to it is not a pick, so no to-play list is opened
  // and the whole level still reads as never entered.
  EXPECT_EQ(Menu::Keuze, 251);
  game.openGrid(2);
  game.expectGrid(Shown::Unplayed);
}

TEST_F(GridTest, AFullCycleOf250PicksInOneLevelEndsWithEveryButtonPlayed) {
  std::set<int> picked;
  for (int i = 0; i < 250; ++i) {
    // 97 shares no factor with 250, so the remainders run through 0 to 249 once each: buttons 1,
    // 98, 195, 42 and so on.
    const int k = (i * 97) % 250 + 1;  // every button once, in no simple order
    game.openGrid(2);
    std::vector<std::pair<int, Shown>> played;
    for (const int p : picked) played.emplace_back(p, Shown::Played);
    ASSERT_NO_FATAL_FAILURE(game.expectGrid(Shown::Unplayed, played)) << "after " << i << " picks";
    game.clickButton("KiesSpecifiek " + std::to_string(k));
    picked.insert(k);
    ASSERT_EQ(Menu::Keuze, 250 + k);
    ASSERT_EQ(game.store().read(keys::speellijstG(2)), 250 - static_cast<int>(picked.size()));
  }
  // The list is now empty, and a count of 0 alone would read as never entered; this mark, the
  // level's highest puzzle number, keeps the buttons played.
  EXPECT_EQ(game.store().read(keys::niveauGespeeld(2)), 500);
  game.openGrid(2);
  game.expectGrid(Shown::Played);

  // The next pick opens a new cycle; the level stays all played.
  game.clickButton("KiesSpecifiek 1");
  // The list was refilled with 250 and lost the pick. By the list alone the other 249 would show
  // unplayed, but the mark comes first.
  EXPECT_EQ(game.store().read(keys::speellijstG(2)), 249);
  EXPECT_EQ(game.store().read(keys::niveauGespeeld(2)), 500);
  game.openGrid(2);
  game.expectGrid(Shown::Played);
}

}  // namespace
}  // namespace velquor::testing
