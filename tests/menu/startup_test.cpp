// Start-up (first run or resume), the first-run routine, the puzzle commands,
// the level mark and the screen switches.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"

namespace velquor::testing {
namespace {

using platform::ColorSet;
// The mark test expects this value in a button's normal colour and compares it exactly, all four
// components.
constexpr platform::Color kGreen{0, 1, 0, 1};

// One row: the number in the store before the start, whether the rules must follow, and the puzzle
// number that must end up in Keuze, in the saved store and in the title.
struct StartUpCase {
  std::optional<std::int32_t> stored;  // absent: the key was never written
  bool firstRun;
  std::int32_t keuze;
};

// Rows 1 and absent both end at puzzle 1, so only the rules screen tells a resume from a first run
// there. The 5000 row shows that start-up keeps a number above 1000 as it is; the limit belongs to
// NieuwSpel.
TEST(StartUp, AStoredNumberBelowOneIsAFirstRunAndAnyOtherIsResumed) {
  const StartUpCase cases[] = {{std::nullopt, true, 1}, {0, true, 1},       {-1, true, 1},
                               {INT_MIN, true, 1},      {1, false, 1},      {37, false, 37},
                               {1000, false, 1000},     {5000, false, 5000}};
  for (const StartUpCase& c : cases) {
    // The -999 only labels the row without a stored number; no row stores that value, so a failure
    // message stays unambiguous.
    SCOPED_TRACE(c.stored.value_or(-999));
    driver::HeadlessGame game;
    // Skipping the write keeps "no key at all" a different case from the row that stores 0.
    if (c.stored) game.store().write(keys::kSpelkeus, *c.stored);
    // A key unrelated to the puzzle number: finding it in saved() after the start shows that the
    // save covers the other values too.
    game.store().write("Ongesaved", 3);  // every start-up ends with a save
    game.start();
    EXPECT_EQ(Menu::Keuze, c.keuze);
    EXPECT_EQ(game.store().saved().at(keys::kSpelkeus), c.keuze);
    EXPECT_EQ(game.store().saved().at("Ongesaved"), 3);
    EXPECT_TRUE(game.shown("KubusSpel"));
    EXPECT_TRUE(game.shown("Knopscherm"));
    EXPECT_FALSE(game.shown("Beeldscherm"));
    EXPECT_FALSE(game.shown("Spellenscherm"));
    EXPECT_EQ(game.menu().YouPlayText->text, "THIS IS VELQUOR " + std::to_string(c.keuze));
    // Five seconds is past the 3.9 at which the rules come up, so their absence on a resume means
    // they are not coming, not that it is too early.
    game.clock().wait(5);
    EXPECT_EQ(game.shown("Uitlegscherm"), c.firstRun);
  }
}

TEST(StartUp, TheRulesAppearOnAFirstRun3Point9SecondsAfterTheStart) {
  driver::HeadlessGame game;
  game.start();  // the scene starts in the first frame
  const double startedAt = game.clock().time();
  // Runs only the frames that end before 3.9 seconds. With a step of 0.1 that is 38 frames, up to
  // 3.8, and the next one lands on 3.9. The 1e-9 keeps rounding in the summed time from letting
  // that last frame into the loop, where the rules would already show.
  while (game.clock().time() + game.clock().step() < startedAt + 3.9 - 1e-9) {
    game.clock().frame();
    ASSERT_FALSE(game.shown("Uitlegscherm")) << game.clock().time();
  }
  game.clock().frame();
  EXPECT_TRUE(game.shown("Uitlegscherm"));
}

TEST(StartUp, ASecondStartAfterAFirstRunResumesPuzzle1) {
  driver::HeadlessGame game;
  game.start();
  game.store().reopen();
  // Keuze is static and outlives a scene, so a 1 left from the first start could pass the check
  // below without the store being read.
  resetClassWideFields();
  game.start();
  EXPECT_EQ(Menu::Keuze, 1);
  game.clock().wait(5);
  EXPECT_FALSE(game.shown("Uitlegscherm"));
}

TEST(StartUp, TheRulesClosedOnAFirstRunShowTheCubeWithItsPlayButtons) {
  driver::HeadlessGame game;
  game.start();
  game.clock().wait(4);
  game.clickButton("hide:Uitlegscherm");
  EXPECT_FALSE(game.shown("Uitlegscherm"));
  EXPECT_NE(game.reachableButton("NaarMenu"), nullptr);
  EXPECT_NE(game.reachableButton("NieuwSpel"), nullptr);
}

// NaarUitleg hides Beeldscherm, so closing the rules has to show it again. After a first run the
// same button must lead back to the cube instead.
TEST(StartUp, TheRulesOpenedFromTheMenuAndClosedReturnToTheMenu) {
  driver::HeadlessGame game;
  game.startPuzzle(3);
  game.clickButton("NaarMenu");
  game.clickButton("NaarUitleg");
  game.clickButton("hide:Uitlegscherm");
  EXPECT_TRUE(game.shown("Beeldscherm"));
  EXPECT_FALSE(game.shown("KubusSpel"));
  EXPECT_NE(game.reachableButton("NaarUitleg"), nullptr);
}

struct NieuwSpelCase {
  std::int32_t from, to;
};

// The expected number is the smaller of from + 1 and 1000: 999 gives 1000, and 5000 drops to 1000.
// The INT_MAX row guards the order of the steps, as adding one before comparing with the limit
// would overflow a signed int.
TEST(NieuwSpel, TakesTheNextNumberUpTo1000SavesItAndReloads) {
  const NieuwSpelCase cases[] = {{1, 2},       {250, 251},   {999, 1000},    {1000, 1000},
                                 {1001, 1000}, {5000, 1000}, {INT_MAX, 1000}};
  for (const NieuwSpelCase& c : cases) {
    SCOPED_TRACE(c.from);
    driver::HeadlessGame game;
    game.startPuzzle(c.from);
    game.clickButton("NieuwSpel");
    EXPECT_EQ(Menu::Keuze, c.to);
    EXPECT_EQ(game.store().saved().at(keys::kSpelkeus), c.to);
    // The reloaded scene's start-up has read the new number.
    EXPECT_EQ(game.menu().YouPlayText->text, "THIS IS VELQUOR " + std::to_string(c.to));
  }
}

TEST(HerstartSpel, ReloadsTheSamePuzzleAndHidesTheEndScreenAtOnce) {
  driver::HeadlessGame game;
  game.startPuzzle(42);
  game.menu().PlusFactor = 750;  // a value only the old scene holds
  game.object("Eindscherm").setActive(true);
  // Called directly, with no frame run before the next check: the end screen has to go at once,
  // while the new scene may take until the next frame.
  game.menu().HerstartSpel();
  EXPECT_FALSE(game.shown("Eindscherm"));
  game.clock().frame();
  // Asks for the menu again, because the reload replaces the one that was given 750.
  EXPECT_EQ(game.menu().PlusFactor, 0);
  EXPECT_EQ(Menu::Keuze, 42);
  EXPECT_EQ(game.store().read(keys::kSpelkeus), 42);
}

struct MarkCase {
  std::int32_t keuze;
  int level;
};

// The rows sit on both sides of each boundary: 250 is still level 1 and 251 is level 2, up to 751
// for level 4. Numbers above 1000 stay with level 4.
TEST(NaarMenu, MarksTheCurrentLevelsButtonByItsNormalColourOnly) {
  const MarkCase cases[] = {{1, 1},   {250, 1}, {251, 2},  {500, 2}, {501, 3},
                            {750, 3}, {751, 4}, {1000, 4}, {5000, 4}};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.keuze);
    driver::HeadlessGame game;
    game.startPuzzle(c.keuze);
    Menu& menu = game.menu();
    const std::array buttons{menu.SpellenLevel1, menu.SpellenLevel2, menu.SpellenLevel3, menu.SpellenLevel4};
    std::array<ColorSet, 4> before{};
    for (int i = 0; i < 4; ++i) before[i] = buttons[i]->colors;
    game.clickButton("NaarMenu");
    for (int i = 0; i < 4; ++i) {
      // Starts from the full earlier set and changes one colour at most, so a change to another
      // state's colour, or to another level's button, fails as well.
      ColorSet expected = before[i];
      if (i + 1 == c.level) expected.normal = kGreen;
      EXPECT_EQ(buttons[i]->colors, expected) << "level button " << i + 1;
    }
    // Without this, a button that was green from the beginning would pass with no mark made.
    EXPECT_NE(before[c.level - 1].normal, kGreen);
    // Nothing resets the mark within the scene.
    game.clickButton("NaarSpel");
    EXPECT_EQ(buttons[c.level - 1]->colors.normal, kGreen);
  }
}

// The seven screens in the order of the game's screens: + shown, - hidden, . unchanged.
struct SwitchCase {
  // The effect string has one character per screen, and its position is the index into
  // game.screens(); a new or moved screen means changing every string.
  const char* operation;
  void (Menu::*run)();
  const char* effect;
};

// Both starting states are needed: a '+' proves nothing when the screen was already shown, nor a
// '-' when it was hidden. For NaarSpel, "-.-++..", all hidden must end with only KubusSpel and
// Knopscherm shown, and all shown must end with only Beeldscherm and Spellenscherm hidden.
TEST(ScreenSwitches, EachOperationShowsAndHidesExactlyItsScreens) {
  // Beeldscherm, Eindscherm, Spellenscherm, KubusSpel, Knopscherm, Uitlegscherm, DravonSpellenScherm.
  const SwitchCase cases[] = {{"NaarSpel", &Menu::NaarSpel, "-.-++.."},
                              {"NaarMenu", &Menu::NaarMenu, "+-.--.."},
                              {"NaarUitleg", &Menu::NaarUitleg, "-....+."},
                              {"NaarSpellen", &Menu::NaarSpellen, "-.+...."},
                              {"NaarDravonScherm", &Menu::NaarDravonScherm, "-.....+"},
                              {"TerugnaarBeeldscherm", &Menu::TerugnaarBeeldscherm, "+.....-"}};
  for (const SwitchCase& c : cases)
    for (const bool startShown : {false, true}) {
      SCOPED_TRACE(std::string(c.operation) + (startShown ? " from all shown" : " from all hidden"));
      driver::HeadlessGame game;
      game.startPuzzle(5);
      for (const std::string& screen : game.screens()) game.object(screen).setActive(startShown);
      (game.menu().*c.run)();
      const auto flags = game.screensShown();
      for (std::size_t i = 0; i < game.screens().size(); ++i) {
        const bool expected = c.effect[i] == '+' || (c.effect[i] == '.' && startShown);
        EXPECT_EQ(flags[i], expected) << game.screens()[i];
      }
      // Whatever the switch wrote to the store, if anything, must be saved by the time it returns.
      EXPECT_EQ(game.store().values(), game.store().saved());
    }
}

}  // namespace
}  // namespace velquor::testing
