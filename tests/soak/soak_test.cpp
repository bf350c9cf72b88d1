// Soak: ten thousand reloads of "Spel1", each one in the middle of the reveal
// or of the dance that follows a solved board, at a random moment. Memory in
// use after the run stays within 1 MB of what it was after the first hundred.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <random>
#include <string>

#include "app/driver/headless_game.h"
#include "platform/platform.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

constexpr int kReloads = 10000;
constexpr int kSettled = 100;
constexpr std::int64_t kAllowedGrowth = 1 << 20;

std::int64_t bytesInUse() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

struct Soak : ::testing::Test {
  Soak() {
    game.startPuzzle(1);
    for (platform::Button* button : game.scene().componentsOfType<platform::Button>())
      if (button->target() == "HerstartSpel") restartTarget = button->object().name();
  }

  // The restart button of the play buttons, as the player presses it.
  void restart() {
    game.scene().find(restartTarget)->component<platform::Button>()->click();
    game.clock().frame();
    game.host().logLines.clear();  // the log of a long session is the host's to keep, not the game's
  }
  // Colours every free cube as a solution asks, which starts the dance.
  void solve() {
    const Klikkleur::Board solution = solutionOf(game.givens());
    for (int n = 1; n <= kCubeCount; ++n)
      if (game.givens()[n] == 0) game.colour(n, solution[n]);
  }

  driver::HeadlessGame game;
  std::string restartTarget;
};

TEST_F(Soak, TenThousandInterruptedReloadsKeepMemoryLevel) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> revealFrames(0, 60 * 3), danceFrames(0, 60 * 5);
  std::bernoulli_distribution toTheDance(0.3);
  std::int64_t settled = 0;
  int dances = 0;
  for (int reload = 1; reload <= kReloads; ++reload) {
    if (toTheDance(random)) {
      game.finishReveal();
      solve();
      ASSERT_EQ(game.dances(), 1) << "reload " << reload;
      game.clock().frames(danceFrames(random));
      ++dances;
    } else {
      game.clock().frames(revealFrames(random));
    }
    restart();
    ASSERT_EQ(game.dances(), 0) << "a dance outlived its scene";
    if (reload == kSettled) settled = bytesInUse();
  }
  const std::int64_t growth = bytesInUse() - settled;
  RecordProperty("memory_after_first_100_bytes", std::to_string(settled));
  RecordProperty("memory_growth_bytes", std::to_string(growth));
  std::cout << "soak: " << kReloads << " reloads (" << dances << " in the dance), memory in use " << growth
            << " bytes above the level after " << kSettled << '\n';
  EXPECT_LE(growth, kAllowedGrowth);
}

}  // namespace
}  // namespace velquor::testing
