// A store file that another process holds, or that this user may not use:
// nothing is moved aside or lost. A hold that ends within the wait only slows
// the start; a longer one leaves the file alone and the game on memory, with
// one log line, until a later save finds the file free and merges into it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "menu/menu.h"
#include "progress/progress_keys.h"
#include "tests/store/store_folder.h"
#include "tests/support/script_runner.h"

namespace velquor::testing {
namespace {

namespace fs = std::filesystem;

// How another process holds the file: in the rollback-journal mode of an
// older store, where an exclusive lock shuts out readers too, or as a writer
// in write-ahead-log mode, which lets readers in.
enum class Hold { ShutsOutReaders, ShutsOutWriters };

// Another process holds `path` for `held`; returns once it holds it.
pid_t holdLock(const std::string& path, std::chrono::milliseconds held, Hold hold = Hold::ShutsOutReaders) {
  int ready[2];
  EXPECT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const char* lock = hold == Hold::ShutsOutReaders ? "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE"
                                                     : "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE";
    const bool locked = sqlite3_exec(db, lock, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (write(ready[1], &locked, 1) != 1) _exit(1);
    usleep(static_cast<useconds_t>(held.count() * 1000));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    _exit(0);
  }
  bool locked = false;
  EXPECT_EQ(read(ready[0], &locked, 1), 1);
  EXPECT_TRUE(locked);
  close(ready[0]);
  close(ready[1]);
  return child;
}

void waitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
}

struct BusyStore : StoreFolder {
  BusyStore() {
    engine::SettingsStore store = open();
    store.write(keys::kSpelkeus, 37);
    store.write(keys::kAantalUitgespeeld, 1);
    store.write(keys::uitgespeeldeSpellen(0), 5);
    store.save();
  }
  engine::StoreValues progress() const {
    return {{keys::kAantalUitgespeeld, 1}, {keys::kSpelkeus, 37}, {keys::uitgespeeldeSpellen(0), 5}};
  }
};

TEST_F(BusyStore, AHoldOfTwoAndAHalfSecondsWhileTheGameStartsOnlyDelaysIt) {
  const pid_t holder = holdLock(path, std::chrono::milliseconds(2500));
  const engine::SettingsStore store = open();
  EXPECT_EQ(store.values(), progress());
  EXPECT_TRUE(log.empty());
  waitFor(holder);
}

TEST_F(BusyStore, ALongerHoldRunsOnMemoryAndTheNextSaveMergesIntoTheFile) {
  const pid_t holder = holdLock(path, std::chrono::milliseconds(engine::kStoreBusyMilliseconds + 2000));
  engine::SettingsStore store = open();
  EXPECT_TRUE(store.values().empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("held by another process"), std::string::npos) << log[0];
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir)) aside += entry.path().filename() != "settings.db";
  EXPECT_EQ(aside, 0) << "nothing is moved aside";

  // A solve while the file is held stays in memory ...
  store.write(keys::kAantalUitgespeeld, 1);
  store.write(keys::uitgespeeldeSpellen(0), 9);
  store.saveChanges();
  EXPECT_FALSE(store.allSaved());
  waitFor(holder);
  // ... and the first save after the hold keeps both puzzles and the rest.
  store.saveChanges();
  EXPECT_TRUE(store.allSaved());
  const engine::StoreValues expected{{keys::kAantalUitgespeeld, 2},
                                     {keys::kSpelkeus, 37},
                                     {keys::uitgespeeldeSpellen(0), 5},
                                     {keys::uitgespeeldeSpellen(1), 9}};
  EXPECT_EQ(store.values(), expected);
  EXPECT_EQ(open().values(), expected);
  EXPECT_EQ(log.back(), "settings store: saved again");
}

// A start that cannot read the file takes the first-run path in memory; once
// the file is free, what it holds wins over that guess, the resume point
// first, and the store goes on merging into it.
TEST_F(BusyStore, AStartDuringALongHoldKeepsTheResumePointOnceTheFileIsFree) {
  const pid_t holder = holdLock(path, std::chrono::milliseconds(engine::kStoreBusyMilliseconds + 1500));
  driver::HeadlessGame game({.storePath = path});
  game.start();
  EXPECT_EQ(Menu::Keuze, 1) << "nothing was read: the first run's puzzle";
  waitFor(holder);
  game.clock().frames(60);  // a second of end-of-frame retries
  EXPECT_TRUE(game.store().allSaved());
  EXPECT_EQ(open().values(), progress());
  EXPECT_EQ(game.store().read(keys::kSpelkeus), 37);
  const auto& lines = game.host().logLines;
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& line) { return line.find("held by another") != std::string::npos; }),
            1);
}

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The runner's last act is a save point: a write the end of its frame could
// not save is saved before it exits, or it exits 1 and says why.
TEST_F(BusyStore, ARunnerSavesWhatItsLastFrameCouldNotOrExitsOneSayingSo) {
  struct Case {
    const char* what;
    std::chrono::milliseconds held;
    int status;
    std::int32_t spelkeus;  // in the file afterwards
  };
  const Case cases[] = {
      {"a hold longer than the wait", std::chrono::milliseconds(engine::kStoreBusyMilliseconds + 1500), 1,
       37},
      {"a hold shorter than the wait", std::chrono::milliseconds(1500), 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pid_t holder = holdLock(path, c.held, Hold::ShutsOutWriters);
    const std::string errors = (dir / "errors.txt").string();
    Runner runner(path, {.errors = errors, .largestFile = {}});
    runner.run({"set Spelkeus 5", "frames 1", "expect store.Spelkeus 5"});
    EXPECT_EQ(runner.finish(), c.status);
    waitFor(holder);
    EXPECT_EQ(open().read(keys::kSpelkeus), c.spelkeus);
    const std::string said = contentsOf(errors);
    EXPECT_EQ(said.find("not saved") != std::string::npos, c.status != 0) << said;
  }
}

// A disk that is full even for the store's shared-memory file: the start says
// so in words, keeps what the file holds, and the runner exits 1.
TEST_F(BusyStore, AFullDiskAtTheStartIsNamedAndLosesNothingStored) {
  const std::string errors = (dir / "errors.txt").string();
  Runner runner(path, {.errors = errors, .largestFile = 4096});
  const std::string dump = runner.run({"start", "wait 1"});
  EXPECT_NE(dump.find("(File too large)"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("not an error"), std::string::npos) << dump;
  EXPECT_EQ(runner.finish(), 1);
  EXPECT_NE(contentsOf(errors).find("not saved"), std::string::npos) << contentsOf(errors);
  EXPECT_EQ(open().values(), progress());
}

// What opening `path` says as an ordinary user (nobody, when the tests run as
// root, who may write anywhere).
std::string openingErrorAsOrdinaryUser(const std::string& path) {
  int answer[2];
  EXPECT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
    const std::string error = engine::openSqliteStore(path, {}).error;
    if (write(answer[1], error.data(), error.size()) < 0) _exit(1);
    _exit(0);
  }
  close(answer[1]);
  std::string error;
  char buffer[512];
  for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) > 0;)
    error.append(buffer, static_cast<std::size_t>(n));
  close(answer[0]);
  waitFor(child);
  return error;
}

TEST_F(BusyStore, AFileOrFolderThisUserMayNotUseGivesAReasonAndIsLeftAlone) {
  struct Case {
    const char* what;
    fs::perms file, folder;
    const char* reason;
  };
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms everyoneReads = rw | fs::perms::group_read | fs::perms::others_read;
  const Case cases[] = {
      {"a file only its owner may read", rw, fs::perms::all, "cannot be read and written by this user"},
      {"a file others may only read", everyoneReads, fs::perms::all,
       "cannot be read and written by this user"},
      {"a folder others may not write in", fs::perms::all,
       fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec, "cannot write in the folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(path, c.file);
    fs::permissions(dir, c.folder);
    const std::string error = openingErrorAsOrdinaryUser(path);
    fs::permissions(dir, fs::perms::all);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(open().values(), progress()) << "the file is as it was";
    int others = 0;
    for (const auto& entry : fs::directory_iterator(dir)) others += entry.path().filename() != "settings.db";
    EXPECT_EQ(others, 0);
  }
}

}  // namespace
}  // namespace velquor::testing
