#include "engine/sqlite_store_file.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>

namespace velquor::engine {

namespace {

using Log = std::function<void(std::string_view)>;

class SqliteStore final : public StoreFile {
 public:
  SqliteStore(sqlite3* db, Log log) : db_(db), log_(std::move(log)) {}
  ~SqliteStore() override { sqlite3_close(db_); }

  StoreValues load() override {
    StoreValues values;
    readAll(values, /*report=*/true);
    return values;
  }

  // The saved state becomes exactly `values`, all at once or not at all.
  bool save(const StoreValues& values) override {
    if (!exec("BEGIN IMMEDIATE")) return false;
    bool ok = exec("DELETE FROM settings");
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT INTO settings(key, value) VALUES(?, ?)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    for (auto it = values.begin(); ok && it != values.end(); ++it) {
      sqlite3_bind_text(insert, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, it->second);
      ok = sqlite3_step(insert) == SQLITE_DONE;
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (ok && exec("COMMIT")) return true;
    exec("ROLLBACK");
    return false;
  }

  // Reads every row; false when the file is not a readable store.
  bool readAll(StoreValues& values, bool report) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK)
      return false;
    int skipped = 0, rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const bool textKey = sqlite3_column_type(select, 0) == SQLITE_TEXT;
      const bool integer = sqlite3_column_type(select, 1) == SQLITE_INTEGER;
      const sqlite3_int64 value = sqlite3_column_int64(select, 1);
      if (!textKey || !integer || value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        ++skipped;
        continue;
      }
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      values[std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)))] =
          static_cast<std::int32_t>(value);
    }
    sqlite3_finalize(select);
    if (skipped > 0 && report && log_)
      log_("settings store: skipped " + std::to_string(skipped) + " entries that are not 32-bit integers");
    return rc == SQLITE_DONE;
  }

 private:
  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  sqlite3* db_;
  Log log_;
};

// A store whose schema is in place and whose rows all read.
std::unique_ptr<SqliteStore> tryOpen(const std::string& path, const Log& log) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  auto store = std::make_unique<SqliteStore>(db, log);
  sqlite3_busy_timeout(db, 2000);
  const bool ready =
      sqlite3_exec(
          db,
          "PRAGMA synchronous=FULL;"
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);",
          nullptr, nullptr, nullptr) == SQLITE_OK;
  StoreValues probe;
  if (!ready || !store->readAll(probe, /*report=*/false)) return nullptr;
  return store;
}

std::string asideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
  std::string aside = path + ".unreadable-" + stamp;
  for (int n = 2; std::filesystem::exists(aside); ++n)
    aside = path + ".unreadable-" + stamp + "-" + std::to_string(n);
  return aside;
}

}  // namespace

std::unique_ptr<StoreFile> openSqliteStore(const std::string& path, const Log& log) {
  if (auto store = tryOpen(path, log)) return store;
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    const std::string aside = asideName(path);
    std::filesystem::rename(path, aside, error);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
      std::filesystem::rename(path + suffix, aside + suffix, error);
    if (log)
      log("settings store: " + path + " could not be read; kept it as " + aside + " and started afresh");
    if (auto store = tryOpen(path, log)) return store;
  }
  if (log) log("settings store: cannot create " + path + "; progress is kept in memory only");
  return nullptr;
}

}  // namespace velquor::engine
