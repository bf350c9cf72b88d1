// The settings store: reads, writes and saves; the database file survives a
// reopen, and an unreadable file is kept aside while the game starts afresh.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"

namespace velquor::engine {
namespace {

namespace fs = std::filesystem;

struct StoreFileTest : ::testing::Test {
  StoreFileTest() {
    dir = fs::temp_directory_path() /
          ("velquor-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "settings.db").string();
  }
  ~StoreFileTest() override { fs::remove_all(dir); }
  SettingsStore open() {
    return SettingsStore(openSqliteStore(path, [this](std::string_view l) { log.emplace_back(l); }));
  }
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
  store.reopen();  // what a new process would find
  EXPECT_EQ(store.read("Spelkeus"), 37);
}

TEST_F(StoreFileTest, SavedValuesSurviveAReopenAndUnsavedOnesDoNot) {
  {
    SettingsStore store = open();
    store.write("Spelkeus", 251);
    store.write("UitgespeeldeSpellen0", -2147483647 - 1);
    store.save();
    store.write("AantalUitgespeeld", 1);
  }
  SettingsStore again = open();
  EXPECT_EQ(again.read("Spelkeus"), 251);
  EXPECT_EQ(again.read("UitgespeeldeSpellen0"), -2147483647 - 1);
  EXPECT_EQ(again.read("AantalUitgespeeld"), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(StoreFileTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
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
  EXPECT_EQ(open().read("Spelkeus"), 5);
}

TEST_F(StoreFileTest, ValuesThatAreNotThirtyTwoBitIntegersAreSkippedWithOneLine) {
  open();
  sql("INSERT INTO settings VALUES('Spelkeus', 12);"
      "INSERT INTO settings VALUES('AantalUitgespeeld', 99999999999);"
      "INSERT INTO settings VALUES('speellijstG1', 'many');"
      "INSERT INTO settings VALUES('speellijstG2', 1.5);");
  SettingsStore store = open();
  EXPECT_EQ(store.values().size(), 1u);
  EXPECT_EQ(store.read("Spelkeus"), 12);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace velquor::engine
