// Feest: the current puzzle joins the stored finished list once, without a
// save, and the celebration starts every time.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/driver/headless_game.h"
#include "game_end/eindespel.h"
#include "menu/menu.h"
#include "progress/progress_keys.h"

namespace velquor::testing {
namespace {

using Store = std::map<std::string, std::int32_t>;

// The finished list as stored: the count, then the entries.
Store finishedList(std::int32_t count, const std::vector<std::int32_t>& entries) {
  Store stored{{keys::kAantalUitgespeeld, count}};
  for (std::size_t i = 0; i < entries.size(); ++i)
    stored[keys::uitgespeeldeSpellen(static_cast<int>(i))] = entries[i];
  return stored;
}

struct RecordCase {
  const char* what;
  Store stored;
  std::int32_t puzzle;
  Store written;  // what Feest writes; empty when nothing is
  std::vector<std::int32_t> list;
  std::size_t logLines;
};

std::vector<RecordCase> recordCases() {
  // A damaged count fills the list: the new puzzle takes the first entry that
  // is no puzzle or repeats an earlier one, so it is read back next time.
  std::vector<std::int32_t> fiveThenZeros(1000, 0);
  fiveThenZeros[0] = 5;
  std::vector<std::int32_t> everyPuzzle(1000);
  for (int i = 0; i < 1000; ++i) everyPuzzle[i] = i + 1;
  std::vector<std::int32_t> sixTwice = everyPuzzle;
  sixTwice[4] = 6;  // puzzle 5 missing, 6 listed twice
  std::vector<std::int32_t> fiveBack = sixTwice;
  fiveBack[5] = 5;  // the repeat of 6 gives way
  return {
      {"empty store", {}, 5, finishedList(1, {5}), {5}, 0},
      {"already listed", finishedList(2, {12, 7}), 12, {}, {12, 7}, 0},
      {"new to a list of two", finishedList(2, {7, 12}), 3, finishedList(3, {7, 12, 3}), {7, 12, 3}, 0},
      {"negative count", finishedList(-1, {7}), 4, finishedList(1, {4}), {4}, 0},
      {"count of zero with stale entries", finishedList(0, {4}), 4, finishedList(1, {4}), {4}, 0},
      {"missing entry reads 0",
       {{keys::kAantalUitgespeeld, 2}, {keys::uitgespeeldeSpellen(0), 7}},
       9,
       finishedList(3, {7, 0, 9}),
       {7, 0, 9},
       0},
      {"repeats stay", finishedList(3, {7, 7, 12}), 3, finishedList(4, {7, 7, 12, 3}), {7, 7, 12, 3}, 0},
      {"damaged count above 1000",
       {{keys::kAantalUitgespeeld, 5000}},
       5,
       finishedList(1000, fiveThenZeros),
       fiveThenZeros,
       2},
      {"full list with a repeat", finishedList(1001, sixTwice), 5, finishedList(1000, fiveBack), fiveBack, 2},
      {"full list of every puzzle, current one none",
       finishedList(1000, everyPuzzle),
       1001,
       {},
       everyPuzzle,
       1},
  };
}

TEST(CompletionRecord, AppendsANewPuzzleOnceAndAlwaysStartsTheDance) {
  for (const RecordCase& c : recordCases()) {
    SCOPED_TRACE(c.what);
    driver::HeadlessGame game;
    for (const auto& [key, value] : c.stored) game.store().write(key, value);
    game.startPuzzle(c.puzzle);
    Store expected(game.store().values().begin(), game.store().values().end());
    for (const auto& [key, value] : c.written) expected[key] = value;
    const auto savedBefore = game.store().saved();
    game.host().logLines.clear();

    game.find<Eindespel>().Feest();

    EXPECT_EQ(Store(game.store().values().begin(), game.store().values().end()), expected);
    EXPECT_EQ(game.store().saved(), savedBefore) << "no save of its own";
    EXPECT_EQ(game.find<Eindespel>().UitGespeeldLijst, c.list);
    EXPECT_EQ(game.dances(), 1);
    EXPECT_EQ(game.host().logLines.size(), c.logLines);
  }
}

TEST(CompletionRecord, ASecondCallInOneSceneWritesNothingButDancesAgain) {
  driver::HeadlessGame game;
  game.store().write(keys::kAantalUitgespeeld, 1);
  game.store().write(keys::uitgespeeldeSpellen(0), 8);
  game.startPuzzle(21);
  Eindespel& eindespel = game.find<Eindespel>();
  eindespel.Feest();
  const auto afterFirst = game.store().values();
  EXPECT_EQ(game.store().read(keys::kAantalUitgespeeld), 2);
  EXPECT_EQ(game.store().read(keys::uitgespeeldeSpellen(1)), 21);
  eindespel.Feest();
  EXPECT_EQ(game.store().values(), afterFirst);
  EXPECT_EQ(eindespel.UitGespeeldLijst, (std::vector<std::int32_t>{8, 21, 8, 21}));
  EXPECT_EQ(game.dances(), 2);
  EXPECT_EQ(Menu::Keuze, 21);
}

// Whatever a damaged full list holds, a second completion in the scene (its
// list then holds every entry twice) never stores a count above 1000.
TEST(CompletionRecord, ASecondCompletionOverAFullDamagedListKeepsTheCountAtMost1000) {
  std::vector<std::int32_t> everyPuzzle(1000), withRepeats(1000, 7);
  for (int i = 0; i < 1000; ++i) everyPuzzle[i] = i + 1;
  const struct {
    const char* what;
    Store stored;
    std::int32_t puzzle;
  } cases[] = {
      {"every puzzle listed, the current one none", finishedList(1000, everyPuzzle), 1001},
      {"one puzzle 1000 times", finishedList(1000, withRepeats), 12},
      {"a count above 1000 with entries missing", finishedList(2000, {3}), 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    driver::HeadlessGame game;
    for (const auto& [key, value] : c.stored) game.store().write(key, value);
    game.startPuzzle(c.puzzle);
    for (int completion = 1; completion <= 2; ++completion) {
      game.find<Eindespel>().Feest();
      EXPECT_LE(game.store().read(keys::kAantalUitgespeeld), 1000) << "completion " << completion;
      EXPECT_LE(game.store().values().size(), 1003u) << "no entry beyond 999 is written";
    }
    EXPECT_EQ(game.dances(), 2);
  }
}

}  // namespace
}  // namespace velquor::testing
