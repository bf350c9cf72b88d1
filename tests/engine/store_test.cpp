// The settings store: reads, writes and saves; the database file survives a
// reopen; an unreadable file is kept aside while the game starts afresh, and
// only that: a path that cannot hold a store is left as it is, with a reason.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"

namespace velquor::engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, so tests do not see each other's
// files. The log gathers the lines of every store opened through open().
struct StoreFileTest : ::testing::Test {
  StoreFileTest() {
    dir = fs::temp_directory_path() /
          ("velquor-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same name may have left behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.db").string();
  }
  ~StoreFileTest() override { fs::remove_all(dir); }
  // Each call makes a new connection to the same path, so a test can hold several copies at once
  // or look at the file as a later start would. The opening's error text is dropped here; the test
  // of unusable paths calls openSqliteStore itself to see it.
  SettingsStore open() {
    const auto note = [this](std::string_view l) { log.emplace_back(l); };
    return SettingsStore(openSqliteStore(path, note).file, note);
  }
  // Changes the file behind the store's back over a separate connection, creating it if it is
  // missing. One string may hold several statements, which sqlite3_exec runs in turn. The return
  // type has to be void because ASSERT_EQ returns from the function on failure, and that ends only
  // this helper, not the calling test.
  void sql(const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  fs::path dir;
  std::string path;
  std::vector<std::string> log;
};

TEST(SettingsStore, MissingKeysReadZeroAndWritesShowBeforeASave) {
  SettingsStore store;
  EXPECT_EQ(store.read("Spelkeus"), 0);
  store.write("Spelkeus", 37);
  EXPECT_EQ(store.read("Spelkeus"), 37);
  EXPECT_TRUE(store.saved().empty());
  store.save();
  EXPECT_EQ(store.saved().at("Spelkeus"), 37);
  store.write("Spelkeus", 38);
  // Drops the unsaved 38 and goes back to the last saved 37.
  store.reopen();  // what a new process would find
  EXPECT_EQ(store.read("Spelkeus"), 37);
}

TEST_F(StoreFileTest, SavedValuesSurviveAReopenAndUnsavedOnesDoNot) {
  {
    SettingsStore store = open();
    store.write("Spelkeus", 251);
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal.
    store.write("UitgespeeldeSpellen0", -2147483647 - 1);
    store.save();
    // Written after the save, so it must be lost: the store's destructor at the end of this block
    // does not save.
    store.write("AantalUitgespeeld", 1);
  }
  SettingsStore again = open();
  EXPECT_EQ(again.read("Spelkeus"), 251);
  EXPECT_EQ(again.read("UitgespeeldeSpellen0"), -2147483647 - 1);
  EXPECT_EQ(again.read("AantalUitgespeeld"), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(StoreFileTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // store opens the file.
  std::ofstream(path) << "this is not a database, but somebody's progress may be in it";
  SettingsStore store = open();
  EXPECT_TRUE(store.values().empty());
  ASSERT_EQ(log.size(), 1u);
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().find("settings.db.unreadable-") == 0) ++aside;
  EXPECT_EQ(aside, 1);
  store.write("Spelkeus", 5);
  store.save();
  // Read over a second connection while the first store is still open, which shows that the save
  // reached a working database at the original path.
  EXPECT_EQ(open().read("Spelkeus"), 5);
}

TEST_F(StoreFileTest, ValuesThatAreNotThirtyTwoBitIntegersAreSkippedWithOneLine) {
  // The temporary store creates the file with its settings table and closes it again, so the rows
  // below have somewhere to go.
  open();
  // SQLite column types are only preferences, so text and fractions can be stored next to
  // integers. Of the four rows only 12 is usable: 99999999999 is above 2147483647, 'many' is text
  // and 1.5 is not whole. The three skipped rows share one log line.
  sql("INSERT INTO settings VALUES('Spelkeus', 12);"
      "INSERT INTO settings VALUES('AantalUitgespeeld', 99999999999);"
      "INSERT INTO settings VALUES('speellijstG1', 'many');"
      "INSERT INTO settings VALUES('speellijstG2', 1.5);");
  SettingsStore store = open();
  EXPECT_EQ(store.values().size(), 1u);
  EXPECT_EQ(store.read("Spelkeus"), 12);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(StoreFileTest, SavesWriteOnlyTheKeysThisCopyChangedAndLeaveOddEntriesAlone) {
  open();
  sql("INSERT INTO settings VALUES('Spelkeus', 12);"
      "INSERT INTO settings VALUES('speellijstG1', 'many');"
      "INSERT INTO settings VALUES('speellijstG2', 1.5);");
  SettingsStore first = open();
  // Both copies have read the file before either saves, so neither sees the other's change. If
  // second wrote back everything it holds, or replaced the table, the AantalUitgespeeld saved by
  // first would be lost.
  SettingsStore second = open();
  EXPECT_EQ(first.read("speellijstG1"), 0) << "text where an integer belongs reads as missing";
  first.write("AantalUitgespeeld", 1);
  first.save();
  second.write("Spelkeus", 13);
  // Writing a key whose stored value was unusable replaces that value: 1.5 becomes 4, while 'many'
  // was not written by either copy and must stay.
  second.write("speellijstG2", 4);
  second.save();
  ASSERT_TRUE(first.allSaved() && second.allSaved());
  const SettingsStore after = open();
  EXPECT_EQ(after.values(), (StoreValues{{"AantalUitgespeeld", 1}, {"Spelkeus", 13}, {"speellijstG2", 4}}));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The store reads this entry as missing, so only a direct query can show that it is still there.
  // The text belongs to the statement and must be compared before the statement is finalized.
  sqlite3_stmt* kept = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = 'speellijstG1'", -1, &kept, nullptr);
  ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW) << "an entry the game did not write stays as it was";
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), "many");
  sqlite3_finalize(kept);
  sqlite3_close(db);
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(),
                    [](const std::string& l) { return l.find("read as missing") != std::string::npos; }),
      3)
      << "one line for each copy that read them";
}

// A settings table of another shape, or a view, is read where it can be: its
// integer values go on in a fresh store and the old file is kept aside.
TEST_F(StoreFileTest, ATableOfAnotherShapeOrAViewIsReadAndKeptAside) {
  // In the first shape the TEXT column turns 40 into the text '40', so nothing is carried over.
  // NUMERIC in the second keeps it an integer, and the view in the third passes the integer
  // through. The last view can be created, but reading it fails because its table does not exist.
  const std::vector<std::string> shapes{
      "CREATE TABLE settings(key TEXT, value TEXT); INSERT INTO settings VALUES('Spelkeus', 40);"
      "INSERT INTO settings VALUES('AantalUitgespeeld', 'x');",
      "CREATE TABLE settings(key BLOB, value NUMERIC, extra INTEGER NOT NULL DEFAULT 3);"
      "INSERT INTO settings(key, value) VALUES('Spelkeus', 40);",
      "CREATE TABLE other(k TEXT, v INTEGER); INSERT INTO other VALUES('Spelkeus', 40);"
      "CREATE VIEW settings(key, value) AS SELECT k, v FROM other;",
      "CREATE VIEW settings(key, value) AS SELECT k, v FROM missing_table;"};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(shapes[i]);
    // Each shape starts in an empty folder; otherwise the files kept aside in earlier rounds would
    // be counted as well.
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.clear();
    sql(shapes[i].c_str());
    SettingsStore store = open();
    EXPECT_EQ(store.read("Spelkeus"), i == 0   ? 0
                                      : i == 3 ? 0
                                               : 40)
        << "an integer value is carried over; text in a text column is no integer";
    store.write("AantalUitgespeeld", 2);
    store.save();
    EXPECT_TRUE(store.allSaved()) << "saves work again";
    EXPECT_EQ(open().read("AantalUitgespeeld"), 2);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      aside += entry.path().filename().string().starts_with("settings.db.unreadable-");
    EXPECT_EQ(aside, 1);
  }
}

// A key's index entry that points at a row the table now holds under
// another key (a file damaged on disk): saves would go to that row and say
// they were done. The rows as the table holds them go on in a fresh store.
TEST_F(StoreFileTest, AnIndexThatDisagreesWithItsTableIsKeptAsideWithItsRows) {
  sql("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "INSERT INTO settings VALUES('Spelkeus', 40); INSERT INTO settings VALUES('AantalUitgespeeld', 3);");
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The table is the file's second page, its key index the third.
  const std::size_t pageSize = 4096;
  // The search starts at offset 4096 to pass over the first page. The assertion after it makes
  // sure the hit lies before 8192, in the table and not in the index; a key that is not found
  // fails it too.
  const std::size_t inTable = bytes.find("Spelkeus", pageSize);
  ASSERT_LT(inTable, 2 * pageSize);
  // Both names have eight characters, so no other byte moves and the page stays readable. The
  // table row now says Xpelkeus while the index still leads from Spelkeus to it.
  bytes.replace(inTable, 8, "Xpelkeus");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  {
    SettingsStore store = open();
    EXPECT_EQ(store.read("Xpelkeus"), 40);
    EXPECT_EQ(store.read("AantalUitgespeeld"), 3);
    // Looked up through the stale index, this key would lead to the row of Xpelkeus and overwrite
    // its 40.
    store.write("Spelkeus", 7);
    store.save();
    EXPECT_TRUE(store.allSaved());
  }
  SettingsStore reopened = open();
  EXPECT_EQ(reopened.read("Spelkeus"), 7);
  EXPECT_EQ(reopened.read("Xpelkeus"), 40) << "the save did not land on another key's row";
  EXPECT_EQ(reopened.read("AantalUitgespeeld"), 3);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.front().find("damaged"), std::string::npos) << log.front();
}

// One case: make prepares what it needs inside the test's folder and returns the path to try. The
// cases share that folder, so the names they create must not clash.
struct UnusablePath {
  std::string what;
  std::function<std::string(const fs::path& dir)> make;  // returns the path to open
  std::string reason;                                    // a part of the message
};

// Paths that cannot hold a store: a clear reason, nothing on disk touched,
// nothing thrown.
TEST_F(StoreFileTest, APathThatCannotHoldAStoreGivesAReasonAndIsLeftAlone) {
  // The name of 250 characters is within the usual limit of 255, but SQLite's rollback journal
  // appends "-journal" to it, which makes 258.
  const std::vector<UnusablePath> cases{
      {"a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "folder");
         return (d / "folder").string();
       },
       "is a folder"},
      {"a folder with a slash", [](const fs::path& d) { return d.string() + "/"; }, "names a folder"},
      {"a device", [](const fs::path&) { return std::string("/dev/null"); }, "not a regular file"},
      {"a missing folder", [](const fs::path& d) { return (d / "absent" / "settings.db").string(); },
       "does not exist"},
      {"a name of 250 characters", [](const fs::path& d) { return (d / std::string(250, 'n')).string(); },
       "file name is too long"},
      {"a path over 512 characters",
       [](const fs::path& d) {
         fs::path deep = d;
         // Five folders of 120 characters give a path of more than 600, while each name stays
         // short enough to be created. The file really exists, so the length of the path is the
         // only thing to object to.
         for (int i = 0; i < 5; ++i) deep /= std::string(120, 'd');
         fs::create_directories(deep);
         std::ofstream(deep / "settings.db") << "";
         return (deep / "settings.db").string();
       },
       "path is too long"},
      {"a file below a file",
       [](const fs::path& d) {
         std::ofstream(d / "plain") << "x";
         return (d / "plain" / "settings.db").string();
       },
       "Not a directory"},
  };
  for (const UnusablePath& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = c.make(dir);
    // Listed after make has run, so the files a case sets up itself appear in both lists.
    std::vector<fs::path> before;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) before.push_back(entry.path());
    const StoreOpening opening = openSqliteStore(target, [this](std::string_view l) { log.emplace_back(l); });
    EXPECT_EQ(opening.file, nullptr);
    EXPECT_NE(opening.error.find(c.reason), std::string::npos) << opening.error;
    std::vector<fs::path> after;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) after.push_back(entry.path());
    EXPECT_EQ(before, after) << "nothing was created, renamed or removed";
  }
  // The folder listings do not cover /dev/null, so it is checked separately: it must still be a
  // character device, not renamed or replaced by a plain file.
  struct stat devNull {};
  ASSERT_EQ(stat("/dev/null", &devNull), 0);
  EXPECT_TRUE(S_ISCHR(devNull.st_mode));
  // The reasons are returned in the opening's error and are not sent to the log as well.
  EXPECT_TRUE(log.empty());
}

// A save the file refuses (here another connection holds the write lock,
// and the end of a frame does not wait) keeps what was written, says so once,
// and goes through when the file takes it again.
TEST_F(StoreFileTest, ARefusedSaveStaysUnsavedAndIsTriedAgain) {
  SettingsStore store = open();
  store.write("Spelkeus", 3);
  store.save();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // Takes the write lock at once, without writing anything; until the COMMIT no other connection
  // can write.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.write("AantalUitgespeeld", 1);
  store.saveChanges();
  // The second refused attempt adds no second log line, as the count below checks.
  store.saveChanges();
  EXPECT_FALSE(store.allSaved());
  EXPECT_EQ(store.read("AantalUitgespeeld"), 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("saving failed"), std::string::npos) << log[0];
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // Nothing is written between the refusals and this call, so the value that gets through is the
  // one kept from before.
  store.saveChanges();
  EXPECT_TRUE(store.allSaved());
  EXPECT_EQ(open().read("AantalUitgespeeld"), 1);
  EXPECT_EQ(log.back(), "settings store: saved again");
}

// A file that can never be read, noting how long each read was let wait.
class UnreadableFile final : public StoreFile {
 public:
  explicit UnreadableFile(std::vector<Wait>& waits) : waits_(waits) {}
  StoreAttempt load(Wait wait) override {
    waits_.push_back(wait);
    return {false, "held", {}};
  }
  StoreAttempt save(const Plan&, Wait) override { return {false, "held", {}}; }

 private:
  std::vector<Wait>& waits_;
};

// The start waits for a file it cannot read once; the save points after it
// try again without waiting, and the last save of the process waits again.
TEST(SettingsStore, AFileThatCannotBeReadIsWaitedForOnceAtTheStartAndAgainAtTheQuit) {
  using Wait = StoreFile::Wait;
  std::vector<Wait> waits;
  SettingsStore store(std::make_unique<UnreadableFile>(waits));
  store.write("Spelkeus", 1);
  store.save();
  store.saveChanges();
  store.save();
  EXPECT_EQ(waits, (std::vector{Wait::Patiently, Wait::NotAtAll, Wait::NotAtAll, Wait::NotAtAll}));
  EXPECT_FALSE(store.saveAtQuit());
  EXPECT_EQ(waits.back(), Wait::Patiently);
  EXPECT_EQ(store.failure(), "held");
}

}  // namespace
}  // namespace velquor::engine
