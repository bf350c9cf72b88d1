// A fresh folder for one test's store files, removed afterwards; readable by
// every user, so a test can also open its store as an ordinary user.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/velquor_game.h"
#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"

namespace velquor::testing {

struct StoreFolder : ::testing::Test {
  StoreFolder() {
    dir = std::filesystem::temp_directory_path() /
          ("velquor-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::all);
    path = (dir / "settings.db").string();
  }
  ~StoreFolder() override { std::filesystem::remove_all(dir); }

  // One copy of the game's store on `path`, merging as the game does.
  engine::SettingsStore open() {
    const auto note = [this](std::string_view line) { log.emplace_back(line); };
    return engine::SettingsStore(engine::openSqliteStore(path, note).file, note, velquorGame().mergeSaves);
  }

  std::filesystem::path dir;
  std::string path;
  std::vector<std::string> log;
};

}  // namespace velquor::testing
