// Whole games against one store file, each a velquor-script process fed one
// line at a time: two copies solving different puzzles keep both solves, and
// both boards; a copy killed right after its solve, or its tap, has it in the
// file, and the next process shows the board as it was left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/driver/headless_game.h"
#include "progress/progress_keys.h"
#include "tests/store/store_folder.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

// The script lines that start `puzzle` as a resumed game and solve it with taps.
std::vector<std::string> solveLines(int puzzle) {
  driver::HeadlessGame game;
  game.startPuzzle(puzzle);
  game.finishReveal();
  const Basisspel::Givens givens = game.givens();
  const Klikkleur::Board solution = solutionOf(givens);
  std::vector<std::string> lines;
  for (int cube = 1; cube <= kCubeCount; ++cube)
    for (int tap = 0; givens[cube] == 0 && tap < solution[cube]; ++tap)
      lines.push_back("press-cube " + std::to_string(cube));
  return lines;
}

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

// velquor-script on a store file, its standard input and output as pipes.
class Runner {
 public:
  explicit Runner(const std::string& store) {
    // Close-on-exec, so that a second runner does not hold this one's input open.
    int in[2], out[2];
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(VELQUOR_SCRIPT, VELQUOR_SCRIPT, "--store", store.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = fdopen(in[1], "w");
    output_ = fdopen(out[0], "r");
  }
  ~Runner() {
    if (input_) fclose(input_);
    if (output_) fclose(output_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void send(const std::string& line) {
    std::fputs((line + "\n").c_str(), input_);
    std::fflush(input_);
  }
  // Sends the lines and a dump, and waits for the dump: every line has run.
  std::string run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) send(line);
    send("dump");
    std::string dump;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) dump.push_back(static_cast<char>(c));
    return dump;
  }
  // Ends the input; the exit status.
  int finish() {
    std::fclose(input_);
    input_ = nullptr;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void killNow() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
};

std::vector<std::string> startLines(int puzzle) {
  return {"set Spelkeus " + std::to_string(puzzle), "start", "wait 3",
          "expect Keuze " + std::to_string(puzzle)};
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
