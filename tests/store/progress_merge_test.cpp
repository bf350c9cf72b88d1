// Two copies of the game saving progress into one store: the finished list
// becomes the union of both, a level's to-play data and a puzzle's kept board
// and the steps to undo stay whole from the copy that changed them, every
// other key is the changing copy's.
#include "progress/progress_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/progress_keys.h"
#include "tests/store/store_folder.h"

namespace velquor::testing {
namespace {

using Values = platform::StoreValues;

// A finished list as stored: the count and entries 0..n-1.
Values finished(const std::vector<std::int32_t>& puzzles, std::int32_t count = -1) {
  // Any negative `count` means the size of the list, so a negative stored count has to be laid
  // over the result through `with`. A count of zero or more is stored as given, even if it
  // disagrees: `finished({4, 6}, 5000)` claims 5000 entries but holds only 0 and 1.
  Values values{{keys::kAantalUitgespeeld, count < 0 ? static_cast<std::int32_t>(puzzles.size()) : count}};
  for (std::size_t i = 0; i < puzzles.size(); ++i)
    values[keys::uitgespeeldeSpellen(static_cast<int>(i))] = puzzles[i];
  return values;
}

std::vector<std::int32_t> oneToThousandWithARepeat() {
  std::vector<std::int32_t> list;
  for (int p = 1; p <= 999; ++p) list.push_back(p);
  // Puzzle 1 now stands at entries 0 and 999, so the list has 1000 entries but lacks puzzle 1000.
  // Adding that one replaces the repeat at entry 999, and the count stays 1000.
  list.push_back(1);
  return list;
}

Values with(Values values, const Values& more) {
  // On a shared key `more` wins, which is how a case turns a count of 3 into -3.
  for (const auto& [key, value] : more) values[key] = value;
  return values;
}

platform::StoreLookup lookupIn(const Values& values) {
  // The lookup keeps a reference to the map, so the map must outlive it. A missing key gives
  // nullopt, which keeps it apart from a stored 0.
  return [&values](std::string_view key) -> std::optional<std::int32_t> {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  };
}

// In each case `changed` repeats keys and values of `mine`; what is in `mine` alone was not
// touched since the read.
struct MergeCase {
  std::string what;
  Values saved;    // what the file holds, written by the other copy
  Values mine;     // this copy's view
  Values changed;  // what this copy changed since it read the file
  // Only keys whose value differs from `saved` belong here, so a merge that alters nothing expects
  // an empty map.
  Values writes;   // what the save must write
};

std::vector<MergeCase> mergeCases() {
  const Values levelOneMine{
      {keys::speellijstG(1), 2}, {keys::speellijstW(1, 0), 3}, {keys::speellijstW(1, 1), 9}};
  // Entry 0 is 3 on both sides, so picking the level writes only the other two keys of
  // `levelOneMine`. Entry 2, which only the file has, is left as it is.
  const Values levelOneSaved{{keys::speellijstG(1), 3},
                             {keys::speellijstW(1, 0), 3},
                             {keys::speellijstW(1, 1), 4},
                             {keys::speellijstW(1, 2), 9}};
  // Entries 0 to 2 without a count. The case adds 9 at entry 4, past the gap at 3: the list ends
  // at the gap, so 5 goes to entry 3 and the count becomes 4.
  Values uncounted = finished({4, 6, 8});
  uncounted.erase(keys::kAantalUitgespeeld);
  // A new puzzle takes the first free entry, not the one its own copy used: with 7, 8, 9 saved, 5
  // moves from entry 1 to entry 3. Board and undo keys that only the file has are written as 0, so
  // no old value mixes with the newer copy's.
  return {
      {"each copy solved a puzzle",
       finished({7}),
       finished({5}),
       finished({5}),
       {{keys::kAantalUitgespeeld, 2}, {keys::uitgespeeldeSpellen(1), 5}}},
      {"both solved the same puzzle", finished({5}), finished({5}), finished({5}), {}},
      {"the other copy solved more",
       finished({7, 8, 9}),
       finished({7, 5}),
       {{keys::uitgespeeldeSpellen(1), 5}},
       {{keys::kAantalUitgespeeld, 4}, {keys::uitgespeeldeSpellen(3), 5}}},
      {"a full list with a repeat takes the new puzzle in the repeat's place",
       finished(oneToThousandWithARepeat()),
       finished({1000}),
       finished({1000}),
       {{keys::uitgespeeldeSpellen(999), 1000}}},
      {"a damaged count: the union is at most 1000 long",
       finished({4, 6}, 5000),
       finished({5}),
       finished({5}),
       {{keys::kAantalUitgespeeld, 1000}, {keys::uitgespeeldeSpellen(2), 5}}},
      // Another tab's count, written as text or as 10^12, reads as missing.
      {"a missing count: the entries present are the list",
       with(uncounted, {{keys::uitgespeeldeSpellen(4), 9}}),
       finished({5}),
       finished({5}),
       {{keys::kAantalUitgespeeld, 4}, {keys::uitgespeeldeSpellen(3), 5}}},
      {"a negative count: the entries present are the list",
       with(finished({4, 6, 8}), {{keys::kAantalUitgespeeld, -3}}),
       finished({5}),
       finished({5}),
       {{keys::kAantalUitgespeeld, 4}, {keys::uitgespeeldeSpellen(3), 5}}},
      {"entries of mine that are no puzzle are not carried",
       finished({7}),
       finished({0, 1001}),
       finished({0, 1001}),
       {}},
      {"a level picked by this copy is written whole from it",
       levelOneSaved,
       levelOneMine,
       {{keys::speellijstG(1), 2}, {keys::speellijstW(1, 1), 9}},
       {{keys::speellijstG(1), 2}, {keys::speellijstW(1, 1), 9}}},
      {"a level this copy did not touch stays the other copy's",
       with(levelOneSaved, {{keys::kSpelkeus, 4}}),
       with(levelOneMine, {{keys::kSpelkeus, 12}}),
       {{keys::kSpelkeus, 12}},
       {{keys::kSpelkeus, 12}}},
      {"flags and the current puzzle are this copy's",
       {{keys::niveauGespeeld(2), 0}, {keys::kSpelkeus, 4}},
       {{keys::niveauGespeeld(2), 500}, {keys::kSpelkeus, 251}},
       {{keys::niveauGespeeld(2), 500}, {keys::kSpelkeus, 251}},
       {{keys::niveauGespeeld(2), 500}, {keys::kSpelkeus, 251}}},
      {"boards of two puzzles: each copy's stays",
       {{keys::bord(10, 0), 77}},
       {{keys::bord(11, 0), 5}, {keys::bord(11, 2), 8}},
       {{keys::bord(11, 0), 5}, {keys::bord(11, 2), 8}},
       {{keys::bord(11, 0), 5}, {keys::bord(11, 2), 8}}},
      {"one puzzle's board changed by both: this later one whole",
       {{keys::bord(10, 0), 77}, {keys::bord(10, 1), 6}, {keys::bord(10, 3), 4}},
       {{keys::bord(10, 0), 3}, {keys::bord(10, 1), 6}},
       {{keys::bord(10, 0), 3}},
       {{keys::bord(10, 0), 3}, {keys::bord(10, 3), 0}}},
      {"the steps to undo: this later copy's whole",
       {{keys::kZetSpel, 11}, {keys::kZetAantal, 7}, {keys::zetten(1), 99}},
       {{keys::kZetSpel, 10}, {keys::kZetAantal, 1}, {keys::zetten(0), 4}},
       {{keys::kZetAantal, 1}, {keys::zetten(0), 4}},
       {{keys::kZetSpel, 10}, {keys::kZetAantal, 1}, {keys::zetten(0), 4}, {keys::zetten(1), 0}}},
  };
}

TEST(ProgressMerge, WritesTheUnionOfFinishedListsAndWholeLevelsAndBoards) {
  for (const MergeCase& c : mergeCases()) {
    SCOPED_TRACE(c.what);
    // Whole maps are compared, so a needless write fails a case just as a missing one does.
    EXPECT_EQ(mergeProgress(c.changed, lookupIn(c.mine), lookupIn(c.saved)), c.writes);
  }
}

using TwoCopies = StoreFolder;

TEST_F(TwoCopies, EachSolvesAPuzzleAndBothSolvesAreKept) {
  engine::SettingsStore first = open();
  // Both copies open before either saves, so the second starts without the first one's solve and
  // can only learn of it while saving.
  engine::SettingsStore second = open();
  for (const auto& [key, value] : finished({5})) first.write(key, value);
  // Both copies write a count of 1 and their puzzle at entry 0, so plain overwriting would lose
  // puzzle 5.
  for (const auto& [key, value] : finished({7})) second.write(key, value);
  first.save();
  second.save();
  EXPECT_EQ(second.read(keys::kAantalUitgespeeld), 2) << "the copy that saved last sees both";
  // The order matters: the puzzle already in the file keeps entry 0 and the later save's is
  // appended.
  const Values both = finished({5, 7});
  EXPECT_EQ(open().values(), both);
  // A later solve in the first copy keeps the second one's.
  first.write(keys::kAantalUitgespeeld, 2);
  // This copy has not saved since the second one did, so it puts 9 at entry 1, where the file
  // holds 7. The merge has to move it to entry 2 and raise the count to 3.
  first.write(keys::uitgespeeldeSpellen(1), 9);
  first.saveChanges();
  EXPECT_EQ(open().values(), finished({5, 7, 9}));
  // Every store opened by the fixture notes into this one log, so no copy reported anything while
  // merging.
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace velquor::testing
