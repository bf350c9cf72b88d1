// Whole games against one store file, each a velquor-script process fed one
// line at a time: two copies solving different puzzles keep both solves, and
// both boards; a copy killed right after its solve, or its tap, has it in the
// file, and the next process shows the board as it was left.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "progress/progress_keys.h"
#include "tests/store/store_folder.h"
#include "tests/support/script_runner.h"

namespace velquor::testing {
namespace {

// The script lines that expect `puzzle`'s board solved as solveLines solves it.
std::vector<std::string> solvedBoardLines(int puzzle) {
  driver::HeadlessGame game;
  game.startPuzzle(puzzle);
  const Basisspel::Givens givens = game.givens();
  const Klikkleur::Board solution = solutionOf(givens);
  std::vector<std::string> lines;
  for (int cube = 1; cube <= kCubeCount; ++cube)
    if (givens[cube] == 0)
      lines.push_back("expect cubes." + std::to_string(cube - 1) + ".volgorde " +
                      std::to_string(solution[cube]));
  return lines;
}

using TwoProcesses = StoreFolder;

TEST_F(TwoProcesses, EachSolvesADifferentPuzzleStepByStepAndBothAreKept) {
  Runner first(path);
  Runner second(path);
  EXPECT_FALSE(first.run(startLines(1)).empty());
  EXPECT_FALSE(second.run(startLines(2)).empty());
  first.run(solveLines(1));
  second.run(solveLines(2));
  first.run({"expect dances 1"});
  second.run({"expect dances 1"});
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(second.finish(), 0);

  const engine::SettingsStore store = open();
  EXPECT_EQ(store.read(keys::kAantalUitgespeeld), 2);
  EXPECT_EQ(store.read(keys::uitgespeeldeSpellen(0)), 1);
  EXPECT_EQ(store.read(keys::uitgespeeldeSpellen(1)), 2);
  for (const int puzzle : {1, 2}) {
    Runner again(path);
    again.run(startLines(puzzle));
    EXPECT_FALSE(again.run(solvedBoardLines(puzzle)).empty()) << "puzzle " << puzzle;
    EXPECT_EQ(again.finish(), 0) << "puzzle " << puzzle;
  }
}

// A save that reads only a few keys (the puzzle number at a new game) learns
// nothing of the other copy's finished list; the next solve still adds to it.
TEST_F(TwoProcesses, ASolveAfterANewGameKeepsTheSolveTheOtherCopySavedMeanwhile) {
  Runner first(path);
  Runner second(path);
  first.run({"set Spelkeus 251", "start"});
  second.run(startLines(1));
  second.run(solveLines(1));
  second.run({"expect saved.AantalUitgespeeld 1", "expect saved.UitgespeeldeSpellen0 1"});
  first.run(startLines(17));
  first.run(solveLines(17));
  first.run({"expect dances 1"});
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(second.finish(), 0);

  const engine::SettingsStore store = open();
  EXPECT_EQ(store.read(keys::kAantalUitgespeeld), 2);
  EXPECT_EQ(store.read(keys::uitgespeeldeSpellen(0)), 1);
  EXPECT_EQ(store.read(keys::uitgespeeldeSpellen(1)), 17);
}

// A copy that found the store replaced moved the log aside, and a new log and
// index were made beside the file: the copies still writing into the old
// ones notice at their next save and merge into the file.
TEST_F(TwoProcesses, CopiesWhoseLogWasMovedAsideMergeIntoTheFile) {
  Runner first(path);
  Runner second(path);
  first.run(startLines(1));
  second.run(startLines(2));
  first.run(solveLines(1));
  first.run({"expect saved.UitgespeeldeSpellen0 1"});
  std::filesystem::rename(path + "-wal", dir / "aside-wal");
  std::filesystem::remove(path + "-shm");
  engine::SettingsStore other = open();
  other.write("Bord9_0", 44);
  other.save();
  second.run(solveLines(2));
  second.run({"expect dances 1"});
  EXPECT_EQ(first.finish(), 0);
  EXPECT_EQ(second.finish(), 0);
  EXPECT_TRUE(other.saveAtQuit());

  const engine::SettingsStore store = open();
  EXPECT_EQ(store.read(keys::kAantalUitgespeeld), 2);
  EXPECT_EQ((std::set{store.read(keys::uitgespeeldeSpellen(0)), store.read(keys::uitgespeeldeSpellen(1))}),
            (std::set{1, 2}));
  EXPECT_EQ(store.read("Bord9_0"), 44);
}

TEST_F(TwoProcesses, AKillRightAfterASolveFindsTheSolveInTheFile) {
  Runner game(path);
  game.run(startLines(3));
  game.run(solveLines(3));  // the dump comes after the frame of the last tap
  game.killNow();

  const engine::SettingsStore store = open();
  EXPECT_EQ(store.read(keys::kAantalUitgespeeld), 1);
  EXPECT_EQ(store.read(keys::uitgespeeldeSpellen(0)), 3);
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TwoProcesses, AKillRightAfterATapShowsTheBoardInTheNextProcess) {
  Runner game(path);
  game.run(startLines(4));
  game.run({"press-cube 1", "press-cube 1", "press-cube 2"});  // the dump comes after the last tap's frame
  game.killNow();

  Runner next(path);
  next.run(startLines(4));
  next.run({"expect cubes.0.volgorde 2", "expect cubes.1.volgorde 1", "expect cubes.0.look 2"});
  EXPECT_EQ(next.finish(), 0);
  EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace velquor::testing
