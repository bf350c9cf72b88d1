// Two to five copies of the game on one store file, each a velquor-script
// process solving puzzles, with kill -9 among them at random moments of a
// solve (often inside a save): every solve a copy's dump showed saved must be
// in the file when the round ends, and every copy not killed must exit 0.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "app/velquor_game.h"
#include "bench/store_on_disk.h"
#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"
#include "progress/progress_keys.h"
#include "tests/support/script_runner.h"

namespace {

using namespace velquor;
using testing::Runner;

constexpr int kRounds = 60;
constexpr int kSolvesPerCopy = 4;

struct Tally {
  int kills = 0;
  int shownSaved = 0;
  int lost = 0;
  int failedExits = 0;
};

// The finished puzzles a copy's dump shows as saved in the file.
std::set<int> shownSavedIn(const std::string& dump) {
  const auto state = nlohmann::json::parse(dump, nullptr, false);
  std::set<int> puzzles;
  if (state.is_discarded() || !state.contains("saved")) return puzzles;
  const auto& saved = state["saved"];
  const int count = saved.value(keys::kAantalUitgespeeld, 0);
  for (int i = 0; i < count; ++i) puzzles.insert(saved.value(keys::uitgespeeldeSpellen(i), 0));
  return puzzles;
}

std::set<int> finishedInFile(const std::string& path) {
  const engine::SettingsStore store(engine::openSqliteStore(path, {}).file, {}, velquorGame().mergeSaves);
  std::set<int> puzzles;
  for (int i = 0; i < store.read(keys::kAantalUitgespeeld); ++i)
    puzzles.insert(store.read(keys::uitgespeeldeSpellen(i)));
  return puzzles;
}

// One round on a fresh store: each copy solves puzzles no other copy of the
// round solves, and one or two copies of each batch of solves are killed
// and replaced.
void soakRound(std::mt19937& random, Tally& tally) {
  const bench::StoreOnDisk store("soak");
  const std::string path = store.path();
  std::vector<std::unique_ptr<Runner>> copies;
  for (int n = std::uniform_int_distribution(2, 5)(random); n > 0; --n)
    copies.push_back(std::make_unique<Runner>(path));
  int nextPuzzle = 1;
  std::set<int> shownSaved;
  for (int batch = 0; batch < kSolvesPerCopy; ++batch) {
    std::vector<int> solving;
    for (auto& copy : copies) {
      solving.push_back(nextPuzzle++);
      for (const std::string& line : testing::startLines(solving.back())) copy->send(line);
      for (const std::string& line : testing::solveLines(solving.back())) copy->send(line);
      copy->send("wait 1");  // the end-of-frame retries of a save another copy held up
      copy->send("dump");
    }
    std::set<std::size_t> killed;
    for (int k = std::uniform_int_distribution(1, 2)(random); k > 0; --k)
      killed.insert(std::uniform_int_distribution<std::size_t>(0, copies.size() - 1)(random));
    for (const std::size_t victim : killed) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 150)(random)));
      copies[victim]->killNow();
      copies[victim] = std::make_unique<Runner>(path);
      ++tally.kills;
    }
    for (std::size_t i = 0; i < copies.size(); ++i)
      if (!killed.contains(i) && shownSavedIn(copies[i]->readLine()).contains(solving[i]))
        shownSaved.insert(solving[i]);
  }
  for (auto& copy : copies) tally.failedExits += copy->finish() != 0;
  const std::set<int> kept = finishedInFile(path);
  tally.shownSaved += static_cast<int>(shownSaved.size());
  for (const int puzzle : shownSaved) tally.lost += !kept.contains(puzzle);
}

void BM_CopiesOnOneStoreWithKills(benchmark::State& state) {
  signal(SIGPIPE, SIG_IGN);  // a copy that ended early must not end the soak
  std::mt19937 random(2024);
  Tally tally;
  for (auto _ : state)
    for (int round = 0; round < kRounds; ++round) soakRound(random, tally);
  state.counters["kills"] = tally.kills;
  state.counters["shown_saved"] = tally.shownSaved;
  state.counters["lost"] = tally.lost;
  state.counters["failed_exits"] = tally.failedExits;
}
BENCHMARK(BM_CopiesOnOneStoreWithKills)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
