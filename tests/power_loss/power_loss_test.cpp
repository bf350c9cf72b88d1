// Kills in the middle of a save: a child process saves numbered snapshots of
// the progress store in a loop and reports each save it completed through a
// pipe; the parent kills it at a random moment. The store must then open and
// hold exactly one whole snapshot: the last one reported, or the one that was
// being saved. Never a mixture of two, never an older one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"
#include "progress/progress_keys.h"

namespace velquor {
namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::StoreValues;

constexpr int kKills = 1000;
constexpr int kFinishedEntries = 120;  // enough rows for a save to span several pages

// Every key a snapshot holds: the whole range of the progress store's kinds.
std::vector<std::string> snapshotKeys() {
  std::vector<std::string> names{keys::kSpelkeus, keys::kAantalUitgespeeld};
  for (int i = 0; i < kFinishedEntries; ++i) names.push_back(keys::uitgespeeldeSpellen(i));
  for (int level = 1; level <= 4; ++level) {
    names.push_back(keys::speellijstG(level));
    names.push_back(keys::niveauGespeeld(level));
    for (int j = 0; j < 10; ++j) names.push_back(keys::speellijstW(level, j));
  }
  return names;
}

// Snapshot n: "Spelkeus" holds n, and every other key a value that no other
// snapshot gives it. Snapshot 0 is the empty store.
StoreValues snapshot(std::int32_t n) {
  StoreValues values;
  if (n == 0) return values;
  const std::vector<std::string> names = snapshotKeys();
  for (std::size_t i = 0; i < names.size(); ++i)
    values[names[i]] = static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * 2654435761u + i);
  values[keys::kSpelkeus] = n;
  return values;
}

std::unique_ptr<engine::StoreFile> openStore(const std::string& path, std::vector<std::string>& log) {
  return engine::openSqliteStore(path, [&log](std::string_view line) { log.emplace_back(line); }).file;
}

// The child: from the snapshot the store holds, saves the next ones for ever,
// writing each number to `report` once its save has completed.
[[noreturn]] void saveForever(const std::string& path, int report) {
  std::vector<std::string> log;
  auto file = openStore(path, log);
  if (!file) _exit(4);
  SettingsStore store(std::move(file));
  for (std::int32_t n = store.read(keys::kSpelkeus) + 1;; ++n) {
    for (const auto& [key, value] : snapshot(n)) store.write(key, value);
    store.save();
    const bool saved = store.saved() == store.values();
    const std::int32_t done = saved && log.empty() ? n : -1;
    if (write(report, &done, sizeof done) != sizeof done || done < 0) _exit(3);
  }
}

struct PowerLoss : ::testing::Test {
  PowerLoss() {
    dir = fs::temp_directory_path() / ("velquor-power-loss-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.db").string();
  }
  ~PowerLoss() override { fs::remove_all(dir); }

  // Runs one child, kills it `delay` after its start (or after its first
  // completed save), and returns the numbers it reported.
  std::vector<std::int32_t> saveUntilKilled(std::chrono::microseconds delay, bool afterFirstSave) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      saveForever(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::vector<std::int32_t> reported;
    std::int32_t n;
    if (afterFirstSave && read(pipeEnds[0], &n, sizeof n) == sizeof n) reported.push_back(n);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself";
    while (read(pipeEnds[0], &n, sizeof n) == sizeof n) reported.push_back(n);
    close(pipeEnds[0]);
    return reported;
  }

  fs::path dir;
  std::string path;
};

TEST_F(PowerLoss, EveryKillLeavesTheLastCompletedSaveOrTheOneInProgress) {
  std::mt19937 random(20240607);
  // Every other kill counts from the child's start, so that some fall while it
  // opens the store (and rolls back what the previous kill left); the others
  // count from its first save and fall among the saves that follow. Up to a
  // few saves' worth of time either way.
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  std::int32_t held = 0;  // the snapshot the store held before this child
  int inProgressKept = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    const std::vector<std::int32_t> reported =
        saveUntilKilled(std::chrono::microseconds(delayMicroseconds(random)), kill % 2 == 0);
    for (std::size_t i = 0; i < reported.size(); ++i)
      ASSERT_EQ(reported[i], held + 1 + static_cast<std::int32_t>(i)) << "kill " << kill << ": a save failed";
    const std::int32_t lastCompleted = reported.empty() ? held : reported.back();

    std::vector<std::string> log;
    const StoreValues found = SettingsStore(openStore(path, log)).saved();
    ASSERT_TRUE(log.empty()) << "kill " << kill << ": " << log.front();
    const auto spelkeusEntry = found.find(keys::kSpelkeus);
    const std::int32_t spelkeus = spelkeusEntry == found.end() ? 0 : spelkeusEntry->second;
    ASSERT_TRUE(spelkeus == lastCompleted || spelkeus == lastCompleted + 1)
        << "kill " << kill << ": the store holds snapshot " << spelkeus << ", the last completed save was "
        << lastCompleted;
    ASSERT_EQ(found, snapshot(spelkeus)) << "kill " << kill << ": snapshot " << spelkeus << " is not whole";
    inProgressKept += spelkeus == lastCompleted + 1;
    held = spelkeus;
  }
  std::cout << "power loss: " << kKills << " kills, last snapshot " << held << ", " << inProgressKept
            << " kills kept the save in progress\n";
}

}  // namespace
}  // namespace velquor
