// The store file changed under a running game: another store renamed or
// copied over it, the file removed, the target of a symlinked store replaced. The next save
// notices, merges this copy's progress into what the path holds now, never
// lays this copy's old log over another file, and leaves a link a link.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "progress/progress_keys.h"
#include "tests/store/store_folder.h"

namespace velquor::testing {
namespace {

namespace fs = std::filesystem;

// A store of another copy's (a backup, a synced file) at `file`: puzzle 7
// finished, 40 current.
void makeOtherStore(const std::string& file) {
  const auto note = [](std::string_view) {};
  engine::SettingsStore other(engine::openSqliteStore(file, note).file, note, velquorGame().mergeSaves);
  other.write(keys::kSpelkeus, 40);
  other.write(keys::kAantalUitgespeeld, 1);
  other.write(keys::uitgespeeldeSpellen(0), 7);
  other.save();
}

std::set<std::int32_t> finishedIn(const engine::SettingsStore& store) {
  std::set<std::int32_t> puzzles;
  for (int i = 0; i < store.read(keys::kAantalUitgespeeld); ++i)
    puzzles.insert(store.read(keys::uitgespeeldeSpellen(i)));
  return puzzles;
}

struct ReplacedFile : StoreFolder {};

TEST_F(ReplacedFile, TheNextSaveMergesIntoWhatThePathHoldsNow) {
  struct Case {
    const char* what;
    bool linked;  // the store is a symlink to a file beside it
    std::function<void(ReplacedFile&, const std::string& file)> change;
    std::set<std::int32_t> finished;
    std::int32_t spelkeus;
  };
  const Case cases[] = {
      {"another store renamed over it",
       false,
       [](ReplacedFile& t, const std::string& file) {
         makeOtherStore((t.dir / "other.db").string());
         fs::rename(t.dir / "other.db", file);
       },
       {5, 7, 9},
       40},
      {"another store copied over it in place",
       false,
       [](ReplacedFile& t, const std::string& file) {
         struct stat was {
         }, now{};
         ASSERT_EQ(stat(file.c_str(), &was), 0);
         makeOtherStore((t.dir / "other.db").string());
         fs::copy_file(t.dir / "other.db", file, fs::copy_options::overwrite_existing);
         ASSERT_EQ(stat(file.c_str(), &now), 0);
         ASSERT_EQ(now.st_ino, was.st_ino);
       },
       {5, 7, 9},
       40},
      {"the file removed",
       false,
       [](ReplacedFile&, const std::string& file) { fs::remove(file); },
       {5, 9},
       37},
      {"the file and its log removed",
       false,
       [](ReplacedFile&, const std::string& file) {
         for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file + suffix);
       },
       {5, 9},
       37},
      {"the target of a link replaced",
       true,
       [](ReplacedFile& t, const std::string& file) {
         makeOtherStore((t.dir / "synced.tmp").string());
         fs::rename(t.dir / "synced.tmp", file);
       },
       {5, 7, 9},
       40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = c.linked ? (dir / "real.db").string() : path;
    if (c.linked) fs::create_symlink("real.db", path);
    {
      engine::SettingsStore store = open();
      store.write(keys::kSpelkeus, 37);
      store.write(keys::kAantalUitgespeeld, 1);
      store.write(keys::uitgespeeldeSpellen(0), 5);
      store.save();
      c.change(*this, file);
      store.write(keys::kAantalUitgespeeld, 2);
      store.write(keys::uitgespeeldeSpellen(1), 9);
      store.save();
      EXPECT_TRUE(store.allSaved());
      EXPECT_EQ(finishedIn(store), c.finished);
    }
    EXPECT_EQ(fs::is_symlink(path), c.linked);
    const engine::SettingsStore reopened = open();
    EXPECT_EQ(finishedIn(reopened), c.finished);
    EXPECT_EQ(reopened.read(keys::kSpelkeus), c.spelkeus);
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
  }
}

// Another copy's checkpoints write the file too, and its commits since the
// last one are only in the log: a save goes on in the same file and log, and
// what that copy wrote stays, in every checkpoint mode.
TEST_F(ReplacedFile, AnotherCopysCheckpointIsNoReplacement) {
  for (const char* mode : {"PASSIVE", "FULL", "RESTART", "TRUNCATE"}) {
    SCOPED_TRACE(mode);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    engine::SettingsStore store = open();
    store.write(keys::kSpelkeus, 37);
    store.save();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    const auto exec = [other](const std::string& sql) {
      EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    exec("INSERT INTO settings VALUES('Bord3_0', 11)");
    exec(std::string("PRAGMA wal_checkpoint(") + mode + ")");
    exec("INSERT INTO settings VALUES('Bord4_0', 12)");  // only in the log
    store.write(keys::kSpelkeus, 38);
    store.save();
    EXPECT_TRUE(store.allSaved());
    sqlite3_close(other);
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find("replaced"), std::string::npos) << entry.path();
    EXPECT_TRUE(log.empty()) << log.front();
    const engine::SettingsStore reopened = open();
    EXPECT_EQ(reopened.read(keys::kSpelkeus), 38);
    EXPECT_EQ(reopened.read("Bord3_0"), 11);
    EXPECT_EQ(reopened.read("Bord4_0"), 12);
  }
}

// A store removed after the last save gets the progress back at the quit.
TEST_F(ReplacedFile, TheQuitPutsTheProgressIntoAStoreRemovedSinceTheLastSave) {
  engine::SettingsStore store = open();
  store.write(keys::kSpelkeus, 37);
  store.write(keys::kAantalUitgespeeld, 1);
  store.write(keys::uitgespeeldeSpellen(0), 5);
  store.save();
  fs::remove(path);
  EXPECT_TRUE(store.saveAtQuit());
  const engine::SettingsStore reopened = open();
  EXPECT_EQ(reopened.read(keys::kSpelkeus), 37);
  EXPECT_EQ(finishedIn(reopened), (std::set<std::int32_t>{5}));
}

// An unreadable file behind a link is what is kept aside; the link stays
// and leads to the fresh store.
TEST_F(ReplacedFile, AnUnreadableTargetOfALinkIsKeptAsideAndTheLinkStays) {
  fs::create_symlink("real.db", path);
  {
    std::ofstream damaged(dir / "real.db");
    damaged << "not a database";
  }
  engine::SettingsStore store = open();
  store.write(keys::kSpelkeus, 12);
  store.save();
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(open().read(keys::kSpelkeus), 12);
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    kept += entry.path().filename().string().starts_with("real.db.unreadable-");
  EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace velquor::testing
