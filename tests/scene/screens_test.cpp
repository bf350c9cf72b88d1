// The screens of "Spel1": every named operation has its button on the right
// screen, and the layout fits portrait and landscape screens without overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/driver/headless_game.h"
#include "looks/looks.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"

namespace velquor::testing {
namespace {

using platform::Button;
using platform::Object;
using platform::Rect;
using platform::Vec2;

// Walks up the parent chain and compares addresses, so a screen also counts as being under itself.
// The walk ends at the root, whose parent is null.
bool under(const Object& object, const Object& screen) {
  for (const Object* o = &object; o; o = o->parent())
    if (o == &screen) return true;
  return false;
}

// Filters the scene's whole list of buttons by ancestry. The tests ask for screens they have not
// opened, so this relies on that list including the buttons of hidden screens.
std::vector<Button*> buttonsOf(const driver::HeadlessGame& game, std::string_view screen) {
  std::vector<Button*> found;
  for (Button* b : game.scene().componentsOfType<Button>())
    if (under(b->object(), game.object(screen))) found.push_back(b);
  return found;
}

// Two buttons with the same target collapse into one entry here, so a caller that cares about
// duplicates has to compare the number of buttons as well.
std::set<std::string> targetsOf(const driver::HeadlessGame& game, std::string_view screen) {
  std::set<std::string> targets;
  for (const Button* b : buttonsOf(game, screen)) targets.insert(b->target());
  return targets;
}

struct BindingCase {
  const char* screen;
  std::set<std::string> targets;
};

// Builds the targets of a numbered series, counting from 1: numbered("KleurSpel", 4) gives
// "KleurSpel 1" to "KleurSpel 4".
std::set<std::string> numbered(const std::string& operation, int last) {
  std::set<std::string> targets;
  for (int n = 1; n <= last; ++n) targets.insert(operation + " " + std::to_string(n));
  return targets;
}

// The union of both sets. The first is taken by value, so it can be extended and returned without
// touching the caller's.
std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST(Screens, EveryButtonIsBoundToItsOperationAndArgument) {
  const BindingCase cases[] = {
      {"Knopscherm", {"HerstartSpel", "NieuwSpel", "NaarMenu", "ZetTerug"}},
      {"Beeldscherm",
       with(numbered("KleurSpel", 4), {"NaarSpel", "NaarUitleg", "NaarDravonScherm", "NaarRateUs",
                                       "NaarPrivacyPolicy", "NieuwSpel", "HerstartSpel"})},
      {"Spellenscherm", with(numbered("KiesSpecifiek", 250), {"NaarSpel"})},
      {"Uitlegscherm", {"hide:Uitlegscherm"}},
      {"Eindscherm", {"NieuwSpel", "NaarMenu", "DansSpelEinde"}},
      {"DravonSpellenScherm", with(numbered("NaarDravonSpel", 8), {"TerugnaarBeeldscherm"})},
  };
  driver::HeadlessGame game;
  game.start();
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(targetsOf(game, c.screen), c.targets);
    // Once the sets are equal, an equal count proves that no two buttons of a screen share a
    // target. The grid screen must have 251 buttons: 250 puzzles and the way back.
    EXPECT_EQ(buttonsOf(game, c.screen).size(), c.targets.size());
  }
}

struct BackCase {
  // Targets clicked in this order before going back; an empty list goes back straight from the
  // play screen.
  std::vector<std::string> clicks;  // from the play screen of a resumed game
  std::string_view shownAfterBack;
  std::string_view hiddenAfterBack;
};

TEST(Screens, BackLeavesTheUppermostScreenByItsOwnWayBack) {
  const BackCase cases[] = {
      {{}, "Beeldscherm", "Knopscherm"},
      {{"NaarMenu"}, "KubusSpel", "Beeldscherm"},
      {{"NaarMenu", "KleurSpel 1"}, "KubusSpel", "Spellenscherm"},
      {{"NaarMenu", "NaarUitleg"}, "Beeldscherm", "Uitlegscherm"},
      {{"NaarMenu", "NaarDravonScherm"}, "Beeldscherm", "DravonSpellenScherm"},
  };
  for (const BackCase& c : cases) {
    // The first case has no clicks, and back() on an empty vector is undefined, hence the separate
    // name for it.
    SCOPED_TRACE(c.clicks.empty() ? "play" : c.clicks.back());
    // A new game for each case, so the screens opened by one case cannot affect what the next one
    // goes back to.
    driver::HeadlessGame game;
    game.startPuzzle(3);
    for (const std::string& target : c.clicks) game.clickButton(target);
    game.engine().events().back();
    game.clock().frame();
    EXPECT_TRUE(game.shown(c.shownAfterBack));
    EXPECT_FALSE(game.shown(c.hiddenAfterBack));
  }
}

TEST(Screens, TheMenusFieldsAreTheScenesWidgets) {
  driver::HeadlessGame game;
  game.start();
  const Menu& menu = game.menu();
  const std::array levels{menu.SpellenLevel1, menu.SpellenLevel2, menu.SpellenLevel3, menu.SpellenLevel4};
  const std::array captions{menu.EasyMeer, menu.MediumMeer, menu.HardMeer, menu.EvilMeer};
  // Levels count from 1 while the arrays count from 0, so level 4 is found at index 3.
  for (int level = 1; level <= 4; ++level) {
    EXPECT_EQ(levels[level - 1]->target(), "KleurSpel " + std::to_string(level));
    EXPECT_EQ(levels[level - 1]->caption(), captions[level - 1]);
  }
  // Slot 0 stays empty so that puzzle k sits at index k. Code that walks the whole grid must
  // therefore start at the second element, as the layout tests below do.
  EXPECT_EQ(menu.SpelArray[0], nullptr);
  for (int k = 1; k <= 250; ++k) {
    ASSERT_EQ(menu.SpelArray[k]->target(), "KiesSpecifiek " + std::to_string(k));
    ASSERT_NE(menu.SpelArray[k]->caption(), nullptr);
  }
  for (const char* screen : {"Beeldscherm", "Eindscherm", "Spellenscherm", "KubusSpel", "Knopscherm",
                             "Uitlegscherm", "DravonSpellenScherm"})
    EXPECT_NE(game.scene().find(screen), nullptr) << screen;
  EXPECT_EQ(menu.Eindscherm, &game.object("Eindscherm"));
  EXPECT_EQ(menu.KubusSpel, &game.object("KubusSpel"));
  // This and the next check compare pointers: the menu must hold the very label on the button, not
  // merely one with the same text.
  EXPECT_EQ(menu.RestartGameText, game.reachableButton("HerstartSpel")->caption());
  EXPECT_EQ(menu.NewGameText, game.reachableButton("NieuwSpel")->caption());
  EXPECT_TRUE(menu.speelLijst1.empty() && menu.speelLijst2.empty() && menu.speelLijst3.empty() &&
              menu.speelLijst4.empty());
}

TEST(Screens, TheExampleIsASolvedFaceOfFourColours) {
  driver::HeadlessGame game;
  game.start();
  std::array<std::array<int, 4>, 4> face{};
  int squares = 0;
  for (const platform::Panel* panel : game.scene().componentsOfType<platform::Panel>())
    if (panel->swatch != platform::Panel::kNoSwatch && under(panel->object(), game.object("Uitlegscherm")))
      ++squares;
  // Counts the swatch panels first, so that a seventeenth square, which the lookup by name below
  // would not notice, fails the test.
  ASSERT_EQ(squares, 16);
  for (int n = 1; n <= 16; ++n) {
    const auto* panel = game.object("Voorbeeld" + std::to_string(n)).component<platform::Panel>();
    ASSERT_FALSE(looks::isGiven(panel->swatch));
    // Squares are numbered row by row from 1: number 7 gives 6 / 4 = 1 and 6 % 4 = 2, the third
    // square of the second row.
    face[(n - 1) / 4][(n - 1) % 4] = looks::colourOf(panel->swatch);
  }
  // Each pass checks row i and column i together. A repeated colour would leave fewer than four
  // values in the set, so equality with 1 to 4 means that each colour occurs exactly once.
  for (int i = 0; i < 4; ++i) {
    std::set<int> row, column;
    for (int j = 0; j < 4; ++j) {
      row.insert(face[i][j]);
      column.insert(face[j][i]);
    }
    EXPECT_EQ(row, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(column, (std::set<int>{1, 2, 3, 4}));
  }
}

// WCAG's relative luminance and contrast ratio of two colours, each channel
// clamped as drawing clamps it.
double luminance(platform::Color c) {
  auto linear = [](float channel) {
    const double v = std::clamp(channel, 0.0f, 1.0f);
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The order of the two colours does not matter, as the lighter one always goes on top. Equal
// colours give 1; black and white give 1.05 / 0.05 = 21.
double contrast(platform::Color a, platform::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The colour a button's face shows in a given state. The multiplied state colour is clamped before
// the tint is applied: 0.8 with multiplier 1.5 becomes 1, and a tint of 0.5 then gives 0.5, not
// 0.6.
platform::Color face(const Button& b, platform::Color state) {
  auto channel = [&](float c, float t) { return std::clamp(c * b.colors.multiplier, 0.0f, 1.0f) * t; };
  return {channel(state.r, b.tint.r), channel(state.g, b.tint.g), channel(state.b, b.tint.b), 1};
}

TEST(Screens, EveryCaptionReadsOnItsButtonInEveryState) {
  driver::HeadlessGame game;
  // Level 3's grid in all three progress colours: 601 finished, the rest
  // played (every puzzle picked once), none unplayed but on level 1.
  game.store().write(keys::kAantalUitgespeeld, 1);
  game.store().write(keys::uitgespeeldeSpellen(0), 601);
  game.store().write(keys::niveauGespeeld(3), 750);
  game.startPuzzle(600);
  game.clickButton("NaarMenu");  // marks a level button green
  game.clickButton("KleurSpel 3");
  for (const Button* b : game.scene().componentsOfType<Button>()) {
    SCOPED_TRACE(b->object().name());
    // The caption keeps one colour while the face changes, so that colour has to reach 4.5, WCAG's
    // AA minimum for normal text, against all three faces.
    for (const platform::Color state : {b->colors.normal, b->colors.highlighted, b->colors.pressed})
      EXPECT_GE(contrast(b->caption()->color, face(*b, state)), 4.5);
  }
}

// An empty rectangle fails, so a widget that was given no size does not pass as fitting. The slack
// of 0.01 absorbs rounding in the sums at the far edges; the near edges get none.
bool inside(const Rect& r, Vec2 size) {
  return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= size.x + 0.01f &&
         r.y + r.height <= size.y + 0.01f;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 10 and one starting at 10 pass.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Counts the different values of one coordinate: x gives the grid's columns, y its rows. Floats
// are compared exactly, so buttons of one column must have identical x.
std::size_t distinct(const std::vector<Button*>& buttons, float Rect::*coordinate) {
  std::set<float> values;
  for (const Button* b : buttons) values.insert(b->rect.*coordinate);
  return values.size();
}

struct SizeCase {
  Vec2 size;
  // Columns times rows is 250 in every case. The square screen is expected to take the portrait
  // grid, 10 by 25.
  std::size_t gridColumns, gridRows;
};

TEST(Layout, EveryScreenFitsWithoutOverlapInPortraitAndLandscape) {
  const SizeCase cases[] = {
      {{1080, 1920}, 10, 25}, {{720, 1280}, 10, 25},  {{1440, 3040}, 10, 25}, {{1920, 1080}, 25, 10},
      {{1280, 720}, 25, 10},  {{2560, 1080}, 25, 10}, {{1000, 1000}, 10, 25},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
    driver::HeadlessGame game;
    game.engine().resize(c.size);
    game.start();
    for (const char* screen : {"Knopscherm", "Beeldscherm", "Spellenscherm", "Uitlegscherm", "Eindscherm",
                               "DravonSpellenScherm"}) {
      SCOPED_TRACE(screen);
      const std::vector<Button*> buttons = buttonsOf(game, screen);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(inside(buttons[i]->rect, c.size)) << buttons[i]->object().name();
        ASSERT_EQ(buttons[i]->caption()->rect.centre(), buttons[i]->rect.centre());
        ASSERT_GT(buttons[i]->caption()->fontSize, 0.01f * std::min(c.size.x, c.size.y));
        // Starting at i + 1 tests each pair once and never a button against itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
          ASSERT_FALSE(overlap(buttons[i]->rect, buttons[j]->rect))
              << buttons[i]->object().name() << " and " << buttons[j]->object().name();
      }
    }
    for (const platform::Label* label : game.scene().componentsOfType<platform::Label>())
      EXPECT_TRUE(inside(label->rect, c.size)) << label->object().name();

    std::vector<Button*> grid(game.menu().SpelArray.begin() + 1, game.menu().SpelArray.end());
    EXPECT_EQ(distinct(grid, &Rect::x), c.gridColumns);
    EXPECT_EQ(distinct(grid, &Rect::y), c.gridRows);

    // The cube sits clear of the play buttons and inside the screen.
    const float playTop =
        game.reachableButton("NaarMenu")->rect.y + game.reachableButton("NaarMenu")->rect.height;
    for (int n = 1; n <= 56; ++n) {
      // Projects the centre of each cube only, so this does not measure how far its faces reach.
      // Screen y grows upwards, which is why a button's top is y + height and the cube must lie
      // above it.
      const Vec2 at = game.engine().project(game.object("Kubus" + std::to_string(n)).position());
      EXPECT_GT(at.y, playTop);
      EXPECT_TRUE(Rect({0, 0, c.size.x, c.size.y}).contains(at));
    }
  }
}

TEST(Layout, OnASmallPhoneTheGridKeepsFingerSizedTargetsAndScrolls) {
  driver::HeadlessGame game;
  game.engine().resize({720, 1280}, 2);  // 360 x 640 CSS pixels
  game.startPuzzle(1);
  game.clickButton("NaarMenu");
  game.clickButton("KleurSpel 1");
  for (int k = 1; k <= 250; ++k) {
    ASSERT_GE(game.gridButton(k).rect.width, 48) << k;
    ASSERT_GE(game.gridButton(k).rect.height, 48) << k;
  }
  EXPECT_NE(game.reachableButton("KiesSpecifiek 1"), nullptr);
  // The button still exists and has a rectangle, as the loop above shows; it just cannot be
  // reached at its present place.
  EXPECT_EQ(game.reachableButton("KiesSpecifiek 250"), nullptr) << "below the screen until scrolled";

  // A drag up the grid scrolls it and picks nothing, though it began on a button.
  const Vec2 from = game.gridButton(95).rect.centre();
  game.engine().events().touchDown(0, from);
  game.clock().frame();
  // Twenty moves of 60 add up to 1200, with a frame after each, and the finger lifts where the
  // last move left it. Since y grows upwards, the rising values drag the content up.
  for (int step = 1; step <= 20; ++step) {
    game.engine().events().touchMove(0, from + Vec2(0, 60.0f * static_cast<float>(step)));
    game.clock().frame();
  }
  game.engine().events().touchUp(0, from + Vec2(0, 1200));
  game.clock().frame();
  EXPECT_TRUE(game.shown("Spellenscherm"));
  // Still the puzzle the game was started with, so the release at the end of the drag did not
  // count as a click.
  EXPECT_EQ(Menu::Keuze, 1);
  EXPECT_EQ(game.reachableButton("KiesSpecifiek 1"), nullptr) << "scrolled under the header";
  game.clickButton("KiesSpecifiek 250");
  game.clock().frame();
  EXPECT_EQ(Menu::Keuze, 250);
}

TEST(Layout, ScreensOverTheCubeTakeEveryPressInsteadOfIt) {
  driver::HeadlessGame game;
  game.startPuzzle(1);
  const Vec2 cubeAt = game.engine().project(game.object("KubusSpel").position());
  // With only the play screen showing, no widget may lie over the cube.
  EXPECT_EQ(game.engine().widgetAt(cubeAt), nullptr);
  for (const char* screen :
       {"Beeldscherm", "Spellenscherm", "Uitlegscherm", "Eindscherm", "DravonSpellenScherm"}) {
    SCOPED_TRACE(screen);
    // Each screen is switched on directly and off again afterwards, so the next one is tested
    // alone and cannot pass because of a screen left open.
    game.object(screen).setActive(true);
    EXPECT_NE(game.engine().widgetAt(cubeAt), nullptr);
    // The corner lies away from the cube: the screen has to cover everything, not just the middle.
    EXPECT_NE(game.engine().widgetAt({1, 1}), nullptr);
    game.object(screen).setActive(false);
  }
}

TEST(Layout, AResizeLaysTheScreensOutAgain) {
  driver::HeadlessGame game;
  game.start();
  game.engine().resize({1920, 1080});
  // The pointers are collected once and used after both resizes, so the test also requires that a
  // resize moves the existing buttons instead of making new ones.
  std::vector<Button*> grid(game.menu().SpelArray.begin() + 1, game.menu().SpelArray.end());
  EXPECT_EQ(distinct(grid, &Rect::x), 25u);
  game.engine().resize({1080, 1920});
  EXPECT_EQ(distinct(grid, &Rect::x), 10u);
}

}  // namespace
}  // namespace velquor::testing
