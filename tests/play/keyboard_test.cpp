// The game by keyboard alone, on the real scene: Tab and Enter through every
// screen, the cube's cursor over all 56 cubes, Enter as a tap, turns and zoom.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "play/cube_cursor.h"
#include "play/key_turns.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

constexpr std::array<const char*, 4> kArrows{"Left", "Right", "Up", "Down"};

// The cursor's whole state: its cube and the face it stands on.
using Spot = std::pair<int, int>;

struct KeyboardPlayer {
  explicit KeyboardPlayer(driver::Options options = {}) : game(options) {}

  CubeCursor& cursor() const { return game.find<CubeCursor>(); }
  Spot spot() const { return {cursor().cube(), cursor().face()}; }

  // Presses Tab until `caption` holds the focus; false when a whole round
  // of the shown buttons passes without it.
  bool focusOn(const std::string& caption) {
    for (int presses = 0; presses < 300; ++presses) {
      game.key("Tab");
      if (game.focus() == caption) return true;
    }
    return false;
  }
  void press(const std::string& caption) {
    ASSERT_TRUE(focusOn(caption)) << caption;
    game.key("Enter");
  }

  // Moves the cursor onto `cube` by arrows alone. The way each arrow goes
  // from each spot is learnt by trying it (the cube stands still meanwhile),
  // and the shortest known way is taken to the target or to an untried arrow.
  void moveTo(int cube) {
    while (cursor().cube() != cube) {
      std::map<Spot, std::pair<Spot, int>> cameFrom;  // spot: previous spot, arrow
      std::queue<Spot> open;
      open.push(spot());
      cameFrom[spot()] = {spot(), -1};
      Spot goal{0, 0};
      int goalArrow = -1;
      while (!open.empty() && goal.first == 0) {
        const Spot at = open.front();
        open.pop();
        for (int arrow = 0; arrow < 4 && goal.first == 0; ++arrow) {
          const auto known = ways.find({at, arrow});
          if (known == ways.end()) {
            goal = at, goalArrow = arrow;
          } else if (!cameFrom.contains(known->second)) {
            cameFrom[known->second] = {at, arrow};
            if (known->second.first == cube) goal = known->second;
            open.push(known->second);
          }
        }
      }
      ASSERT_NE(goal.first, 0) << "cube " << cube << " cannot be reached";
      std::vector<int> path;
      for (Spot s = goal; s != spot(); s = cameFrom[s].first) path.insert(path.begin(), cameFrom[s].second);
      if (goalArrow >= 0) path.push_back(goalArrow);
      for (const int arrow : path) {
        const Spot before = spot();
        game.key(kArrows[arrow]);
        ways[{before, arrow}] = spot();
      }
    }
  }

  driver::HeadlessGame game;
  std::map<std::pair<Spot, int>, Spot> ways;
};

TEST(Keyboard, TabFocusesTheShownButtonsInReadingOrderAndWrapsRound) {
  KeyboardPlayer player;
  player.game.startPuzzle(37);
  player.game.clickButton("NaarMenu");
  std::vector<std::string> order;
  for (int i = 0; i < 12; ++i) {
    player.game.key("Tab");
    order.push_back(player.game.focus());
  }
  const std::vector<std::string> expected{"EASY",        "MEDIUM", "HARD",    "EVIL", "BACK", "HOW TO PLAY",
                                          "OTHER GAMES", "LIKE",   "PRIVACY", "▮◀◀",  "▶▶▮",  "EASY"};
  EXPECT_EQ(order, expected);
  player.game.key("Shift+Tab");
  EXPECT_EQ(player.game.focus(), "▶▶▮");
}

TEST(Keyboard, TabAndEnterWalkEveryScreen) {
  KeyboardPlayer player;
  driver::HeadlessGame& game = player.game;
  game.start();
  game.clock().wait(4);  // the first run's rules over the cube
  // A screen over the cube keeps the arrows and Enter from it.
  game.key("Right");
  EXPECT_EQ(game.cursor(), 0);
  player.press("BACK");
  EXPECT_FALSE(game.shown("Uitlegscherm"));
  EXPECT_TRUE(game.shown("KubusSpel"));
  player.press("MENU");
  EXPECT_TRUE(game.shown("Beeldscherm"));
  player.press("HOW TO PLAY");
  EXPECT_TRUE(game.shown("Uitlegscherm"));
  player.press("BACK");
  EXPECT_TRUE(game.shown("Beeldscherm"));
  player.press("OTHER GAMES");
  EXPECT_TRUE(game.shown("DravonSpellenScherm"));
  player.press("GAME 3");
  EXPECT_EQ(game.openedSinceMark().size(), 1u);
  player.press("MENU");
  EXPECT_TRUE(game.shown("Beeldscherm"));
  player.press("HARD");
  EXPECT_TRUE(game.shown("Spellenscherm"));
  player.press("507");
  EXPECT_EQ(Menu::Keuze, 507);
  player.press("MENU");
  player.press("MEDIUM");
  player.press("BACK TO GAME");
  EXPECT_TRUE(game.shown("KubusSpel"));
  EXPECT_FALSE(game.shown("Spellenscherm"));
  player.press("NEW GAME");
  EXPECT_EQ(Menu::Keuze, 508);
  // The reload takes the focus away with the old screens.
  EXPECT_EQ(game.focus(), "");
}

TEST(Keyboard, TheArrowsAloneReachAll56Cubes) {
  KeyboardPlayer player;
  player.game.startPuzzle(37);
  player.game.finishReveal();
  player.game.key("Left");  // shows the cursor
  ASSERT_NE(player.game.cursor(), 0);
  std::set<int> reached;
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    player.moveTo(cube);
    reached.insert(player.game.cursor());
  }
  EXPECT_EQ(reached.size(), 56u);
}

TEST(Keyboard, EnterTapsTheCubeUnderTheCursorExactlyAsAFingerWould) {
  KeyboardPlayer player;
  driver::HeadlessGame& game = player.game;
  game.startPuzzle(1);
  game.finishReveal();
  game.markRead();
  game.key("Down");
  const int cube = game.cursor();
  ASSERT_NE(cube, 0);
  const bool given = game.givens()[cube] > 0;
  game.key("Enter");
  EXPECT_EQ(game.klikkleur(cube).Volgorde, given ? 0 : 1);
  EXPECT_EQ(game.logSinceMark().size(), given ? 0u : 1u);
  // A button with the focus takes Enter; an arrow gives it back to the cube.
  ASSERT_TRUE(player.focusOn("MENU"));
  game.key("Up");
  EXPECT_EQ(game.focus(), "");
  EXPECT_TRUE(game.shown("KubusSpel"));
}

TEST(Keyboard, SolvesAPuzzleWithKeysAloneThenLeavesTheEndScreenByTab) {
  driver::Options options;
  options.reduceMotion = true;
  KeyboardPlayer player(options);
  driver::HeadlessGame& game = player.game;
  game.startPuzzle(1);
  game.finishReveal();
  const auto solution = BoardSolver(game.givens()).solve(1).at(0);
  // Another face to the front first, then every free cube by cursor and Enter.
  game.key("Shift+Left");
  game.key("Shift+Up");
  game.key("Right");
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    if (game.givens()[cube] > 0) continue;
    player.moveTo(cube);
    for (int tap = 0; tap < solution[cube]; ++tap) game.key("Enter");
  }
  EXPECT_EQ(game.board(), solution);
  EXPECT_EQ(game.dances(), 1);
  // The dance's pauses end on whole frames, so it runs a little over its length.
  for (int frame = 0; frame < 600 && game.dances() > 0; ++frame) game.clock().frame();
  ASSERT_TRUE(game.shown("Eindscherm"));
  player.press("NEW GAME");
  EXPECT_EQ(Menu::Keuze, 2);
}

TEST(Keyboard, ShiftArrowsTurnAQuarterAboutTheScreensAxesGlidingUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    driver::Options options;
    options.reduceMotion = reduced;
    KeyboardPlayer player(options);
    driver::HeadlessGame& game = player.game;
    game.startPuzzle(37);
    platform::Object& cube = *game.menu().KubusSpel;
    struct Turn {
      const char* key;
      platform::Vec3 axis;
      float degrees;
    };
    for (const Turn& turn : {Turn{"Shift+Left", {0, 1, 0}, 90}, Turn{"Shift+Right", {0, 1, 0}, -90},
                             Turn{"Shift+Up", {1, 0, 0}, 90}, Turn{"Shift+Down", {1, 0, 0}, -90}}) {
      const platform::Quat before = cube.rotation();
      const platform::Quat after = glm::angleAxis(glm::radians(turn.degrees), turn.axis) * before;
      game.key(turn.key);
      const float midway = std::abs(glm::dot(cube.rotation(), after));
      if (reduced)
        EXPECT_NEAR(midway, 1, 1e-5) << turn.key;
      else
        EXPECT_LT(midway, 0.999f) << turn.key;
      game.clock().wait(KeyTurns::kTurnSeconds);
      EXPECT_NEAR(std::abs(glm::dot(cube.rotation(), after)), 1, 1e-5) << turn.key;
    }
  }
}

TEST(Keyboard, PlusAndMinusZoomWithin34To84) {
  KeyboardPlayer player;
  player.game.startPuzzle(37);
  platform::Camera& camera = *player.game.scene().mainCamera();
  player.game.key("Plus");
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60 - KeyTurns::kZoomStep);
  for (int i = 0; i < 10; ++i) player.game.key("Plus");
  EXPECT_FLOAT_EQ(camera.fieldOfView, 34);
  for (int i = 0; i < 20; ++i) player.game.key("Minus");
  EXPECT_FLOAT_EQ(camera.fieldOfView, 84);
}

}  // namespace
}  // namespace velquor::testing
