// A damaged store: one key of a player's progress at a time holds a hostile
// value (0, -1, INT_MIN, INT_MAX, 1001, a puzzle of another level, a count
// above its largest valid value). For each, the player starts the game, plays
// the puzzle to the end, opens every level grid and picks a puzzle: nothing
// crashes or hangs, the picked puzzle is played, and every valid entry of the
// store is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/levels.h"
#include "progress/progress_keys.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

using engine::StoreValues;

// A player some way in: three puzzles finished; level 1 in a cycle with three
// puzzles left, level 2 picked to the end once, level 3 just opened (one
// picked), level 4 never entered.
StoreValues playerProgress() {
  StoreValues progress{{keys::kSpelkeus, 37},
                       {keys::kAantalUitgespeeld, 3},
                       {keys::uitgespeeldeSpellen(0), 5},
                       {keys::uitgespeeldeSpellen(1), 260},
                       {keys::uitgespeeldeSpellen(2), 999},
                       {keys::speellijstG(1), 3},
                       {keys::speellijstW(1, 0), 2},
                       {keys::speellijstW(1, 1), 37},
                       {keys::speellijstW(1, 2), 250},
                       {keys::speellijstG(2), 0},
                       {keys::niveauGespeeld(2), 500},
                       {keys::speellijstG(3), keys::kMaxToPlay},
                       {keys::speellijstG(4), 0}};
  for (int j = 0; j < keys::kMaxToPlay; ++j) progress[keys::speellijstW(3, j)] = 502 + j;  // 501 was picked
  for (int j = 0; j < keys::kMaxToPlay; ++j) progress[keys::speellijstW(2, j)] = 252 + j;  // stale, count 0
  return progress;
}

// The grid button picked in each level: a puzzle still to play where there is one.
constexpr std::array<int, 5> kPickedButton{0, 2, 1, 10, 1};

struct Damage {
  std::string key;
  std::int32_t value;
  int pickedLevel;
};

std::vector<Damage> damages() {
  const std::vector<std::int32_t> outOfRange{0, -1, INT_MIN, INT_MAX, 1001};
  std::vector<Damage> cases;
  auto each = [&](const std::string& key, int level, const std::vector<std::int32_t>& values) {
    for (const std::int32_t value : values) cases.push_back({key, value, level});
  };
  each(keys::kSpelkeus, 1, outOfRange);
  each(keys::kAantalUitgespeeld, 1, outOfRange);
  each(keys::uitgespeeldeSpellen(1), 1, outOfRange);
  for (int level = 1; level <= kLevelCount; ++level) {
    const int otherLevel = level % kLevelCount + 1;
    each(keys::speellijstG(level), level, outOfRange);
    each(keys::speellijstG(level), level, {keys::kMaxToPlay + 1});
    each(keys::speellijstW(level, 0), level, outOfRange);
    each(keys::speellijstW(level, 0), level, {levelBase(otherLevel) + 7});
    each(keys::niveauGespeeld(level), level, outOfRange);
    each(keys::niveauGespeeld(level), level, {levelBase(otherLevel) + kPuzzlesPerLevel});
  }
  return cases;
}

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.key << " = " << damage.value; }

std::string caseName(const ::testing::TestParamInfo<Damage>& info) {
  const std::int64_t value = info.param.value;
  return info.param.key + "_" + (value < 0 ? "minus" + std::to_string(-value) : std::to_string(value));
}

// Readers of the store: what a valid entry is.
int read(const StoreValues& store, const std::string& key) {
  const auto it = store.find(key);
  return it == store.end() ? 0 : it->second;
}
std::vector<int> finishedList(const StoreValues& store) {
  std::vector<int> list;
  const int count = std::clamp(read(store, keys::kAantalUitgespeeld), 0, keys::kMaxFinished);
  for (int i = 0; i < count; ++i) list.push_back(read(store, keys::uitgespeeldeSpellen(i)));
  return list;
}
std::vector<int> toPlayList(const StoreValues& store, int level) {
  std::vector<int> list;
  const int count = std::clamp(read(store, keys::speellijstG(level)), 0, keys::kMaxToPlay);
  for (int j = 0; j < count; ++j) list.push_back(read(store, keys::speellijstW(level, j)));
  return list;
}
std::vector<std::string> levelKeys(int level) {
  std::vector<std::string> names{keys::speellijstG(level), keys::niveauGespeeld(level)};
  for (int j = 0; j < keys::kMaxToPlay; ++j) names.push_back(keys::speellijstW(level, j));
  return names;
}
std::set<int> validIn(const std::vector<int>& list, int first, int last) {
  std::set<int> valid;
  for (const int puzzle : list)
    if (puzzle >= first && puzzle <= last) valid.insert(puzzle);
  return valid;
}
bool containsAll(const std::vector<int>& list, const std::set<int>& wanted) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](int puzzle) { return std::find(list.begin(), list.end(), puzzle) != list.end(); });
}

struct DamagedStore : ::testing::TestWithParam<Damage> {
  DamagedStore() {
    for (const auto& [key, value] : playerProgress()) game.store().write(key, value);
    game.store().write(GetParam().key, GetParam().value);
    game.store().save();
    before = game.store().saved();
  }

  // A finger taps the shown button bound to `target`, closing the rules first
  // if they cover it.
  ::testing::AssertionResult click(const std::string& target) {
    if (game.shown("Uitlegscherm") && target != "hide:Uitlegscherm") click("hide:Uitlegscherm");
    const platform::Button* button = game.reachableButton(target);
    if (!button) return ::testing::AssertionFailure() << "no shown button bound to " << target;
    game.tap(button->rect.centre());
    return ::testing::AssertionSuccess();
  }
  // Colours every free cube as a solution of the shown puzzle asks.
  void solve() {
    const Klikkleur::Board solution = solutionOf(game.givens());
    for (int n = 1; n <= kCubeCount; ++n)
      if (game.givens()[n] == 0) game.colour(n, solution[n]);
  }
  void expectGridShowsLevel(int level) {
    ASSERT_TRUE(game.object("Spellenscherm").activeSelf()) << "level " << level;
    const Menu& menu = game.find<Menu>();
    for (int k = 1; k <= kPuzzlesPerLevel; ++k) {
      const platform::Button& button = game.gridButton(k);
      EXPECT_EQ(button.caption()->text, std::to_string(levelBase(level) + k));
      const platform::Color shown = button.colors.normal;
      EXPECT_TRUE(shown == menu.speelKleur || shown == menu.gespeeldKleur || shown == menu.uitKleur)
          << "level " << level << ", button " << k;
    }
  }

  driver::HeadlessGame game;
  StoreValues before;
};

TEST_P(DamagedStore, TheGameIsPlayedToTheEndAndEveryValidEntryIsKept) {
  const Damage& damage = GetParam();
  game.start();
  const int playing = Menu::Keuze;
  game.finishReveal();
  for (int n = 1; n <= kCubeCount; ++n) ASSERT_TRUE(game.cube(n).activeInHierarchy()) << "cube " << n;

  solve();
  ASSERT_EQ(game.dances(), 1) << "the solved board was not celebrated";
  // Each of the dance's short pauses lasts whole frames, so at 60 frames a
  // second it runs longer than its nominal time.
  for (int frame = 0; frame < 60 * 20 && !game.object("Eindscherm").activeSelf(); ++frame)
    game.clock().frame();
  ASSERT_TRUE(game.object("Eindscherm").activeSelf()) << "the dance did not end";
  EXPECT_TRUE(containsAll(finishedList(game.store().values()), {playing}));

  for (int level = 1; level <= kLevelCount; ++level) {
    ASSERT_TRUE(click("NaarMenu"));
    ASSERT_TRUE(click("KleurSpel " + std::to_string(level)));
    expectGridShowsLevel(level);
    ASSERT_TRUE(click("NaarSpel"));
  }
  ASSERT_TRUE(click("NaarMenu"));
  ASSERT_TRUE(click("KleurSpel " + std::to_string(damage.pickedLevel)));
  const int picked = levelBase(damage.pickedLevel) + kPickedButton[damage.pickedLevel];
  ASSERT_TRUE(click("KiesSpecifiek " + std::to_string(kPickedButton[damage.pickedLevel])));

  // The picked puzzle is played: its board takes a tap.
  EXPECT_EQ(Menu::Keuze, picked);
  game.finishReveal();
  int free = 1;
  while (game.givens()[free] != 0) ++free;
  game.press(game.cube(free));
  EXPECT_EQ(game.klikkleur(free).Volgorde, 1) << "cube " << free << " took no colour";

  const StoreValues after = game.store().saved();
  EXPECT_EQ(after, game.store().values()) << "the pick saves everything";
  EXPECT_EQ(read(after, keys::kSpelkeus), picked);
  EXPECT_TRUE(containsAll(finishedList(after), validIn(finishedList(before), 1, kLastPuzzle)));
  for (int level = 1; level <= kLevelCount; ++level) {
    std::set<int> valid =
        validIn(toPlayList(before, level), levelBase(level) + 1, levelBase(level) + kPuzzlesPerLevel);
    valid.erase(picked);
    EXPECT_TRUE(containsAll(toPlayList(after, level), valid)) << "level " << level;
    if (read(before, keys::niveauGespeeld(level)) != 0) {
      EXPECT_NE(read(after, keys::niveauGespeeld(level)), 0) << "level " << level;
    }
    if (level != damage.pickedLevel) {
      for (const std::string& key : levelKeys(level))
        EXPECT_EQ(read(after, key), read(before, key)) << "a level that was not picked changed: " << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedStore, ::testing::ValuesIn(damages()), caseName);

}  // namespace
}  // namespace velquor::testing
