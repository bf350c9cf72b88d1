#include "engine/sqlite_store_file.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace velquor::engine {

namespace {

namespace fs = std::filesystem;
using Log = std::function<void(std::string_view)>;
using Wait = StoreFile::Wait;

// SQLite names its rollback journal "<store>-journal", the longest of the
// files it keeps beside the store.
constexpr std::size_t kJournalSuffix = sizeof "-journal" - 1;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return statement_; }
  explicit operator bool() const { return statement_ != nullptr; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// A column that holds a 32-bit integer; anything else (text, a real, a
// larger integer) reads as no value.
std::optional<std::int32_t> integerAt(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(row, column);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string textAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
              : std::string();
}

// Which file a path names now, through links: two looks that differ saw two
// different files.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

// When the file's bytes were last written, and its size: a checkpoint or
// another program writing into the same file changes them.
struct FileWrite {
  std::int64_t seconds, nanoseconds, size;
  bool operator==(const FileWrite&) const = default;
};

std::optional<FileWrite> lastWriteOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileWrite{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

// Where the log's checkpoints stand, from the log's shared index: the log's
// generation (its salts, new at each restart) and how far checkpoints have
// copied it into the file. A checkpoint raises `attempted` before it writes
// a page into the file and `backfilled` after, so a file written since a look
// whose two counts agreed was written by a checkpoint only if the mark moved.
struct CheckpointMark {
  std::uint32_t salts[2], backfilled, attempted;
  bool operator==(const CheckpointMark&) const = default;
};

// Read through the connection's own mapping of the index: a descriptor of our
// own on the store's files would drop this process's locks on them when closed.
std::optional<CheckpointMark> checkpointMarkOf(sqlite3* db) {
  sqlite3_file* log = nullptr;
  sqlite3_file* file = nullptr;
  // The log is open only while the connection is in write-ahead-log mode.
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      !file || !file->pMethods || file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
    return std::nullopt;
  void volatile* region = nullptr;
  if (file->pMethods->xShmMap(file, 0, 32768, 0, &region) != SQLITE_OK || !region) return std::nullopt;
  // The index's header, in native byte order: the log's salts at byte 32 (of
  // each of its two copies, 48 bytes apart), then the checkpoint's counts at
  // bytes 96 and 128.
  const auto* words = static_cast<const volatile std::uint32_t*>(region);
  if (words[8] != words[20] || words[9] != words[21]) return std::nullopt;  // a header being written
  return CheckpointMark{{words[8], words[9]}, words[24], words[32]};
}

// What the file holds for the keys a save asks about, inside its transaction.
// A merge reads a list whole, so the first key of a list (text ending in a
// decimal index) reads every key of that list in one scan of the key index.
class FileRows {
 public:
  explicit FileRows(sqlite3* db)
      : one_(db, "SELECT value FROM settings WHERE key = ?1"),
        list_(db, "SELECT key, value FROM settings WHERE key >= ?1 AND key < ?2") {}
  explicit operator bool() const { return one_ && list_; }
  int error() const { return error_; }
  // Every row read: the keys asked for and the whole of each list read.
  StoreValues& read() { return rows_; }

  std::optional<std::int32_t> operator()(std::string_view key) {
    const std::size_t index = key.find_last_not_of("0123456789") + 1;  // 0 when all digits
    if (index == 0 || index == key.size()) return readOne(key);
    const std::string_view list = key.substr(0, index);
    if (!listsRead_.contains(list)) readList(*listsRead_.emplace(list).first);
    const auto it = rows_.find(key);
    return it == rows_.end() ? std::nullopt : std::optional(it->second);
  }

 private:
  std::optional<std::int32_t> readOne(std::string_view key) {
    sqlite3_bind_text(one_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(one_.get());
    std::optional<std::int32_t> value;
    if (rc == SQLITE_ROW) value = integerAt(one_.get(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error_ = rc;
    sqlite3_reset(one_.get());
    if (value) rows_.insert_or_assign(std::string(key), *value);
    return value;
  }

  // Every key from "<list>0" up to "<list>9..." (':' sorts right after '9').
  void readList(const std::string& list) {
    const std::string from = list + "0", to = list + ":";
    sqlite3_bind_text(list_.get(), 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(list_.get(), 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(list_.get())) == SQLITE_ROW)
      if (const auto value = integerAt(list_.get(), 1);
          value && sqlite3_column_type(list_.get(), 0) == SQLITE_TEXT)
        rows_.emplace_hint(rows_.end(), textAt(list_.get(), 0), *value);  // the index's order
    if (rc != SQLITE_DONE) error_ = rc;
    sqlite3_reset(list_.get());
  }

  Statement one_, list_;
  std::set<std::string, std::less<>> listsRead_;
  StoreValues rows_;
  int error_ = SQLITE_OK;
};

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
bool isDamaged(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

// Why `path` cannot hold a store, or nothing when it can. Nothing on disk is
// touched, so a wrong path given by mistake loses nothing.
std::optional<std::string> unusablePath(const std::string& path) {
  if (path.empty()) return "no store file was named";
  const fs::path file(path);
  const std::string name = file.filename().string();
  if (name.empty()) return path + " names a folder, not a file";
  if (name.size() + kJournalSuffix > NAME_MAX)
    return path + ": the file name is too long (" + std::to_string(name.size()) +
           " characters; its journal needs " + std::to_string(name.size() + kJournalSuffix) + ", more than " +
           std::to_string(NAME_MAX) + ")";
  // SQLite names every file by its absolute path, up to a limit of its own.
  std::error_code error;
  const std::size_t full = fs::absolute(file, error).string().size() + kJournalSuffix;
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  const std::size_t limit =
      std::min<std::size_t>(PATH_MAX - 1, vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512);
  if (error || full > limit)
    return path.substr(0, 60) + "...: the path is too long for a store (" + std::to_string(full) +
           " characters with its journal; at most " + std::to_string(limit) + ")";
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return path + " is a folder, not a store file";
    if (!S_ISREG(status.st_mode)) return path + " is not a regular file (a device, pipe or socket)";
    if (access(path.c_str(), R_OK | W_OK) != 0)
      return path + " cannot be read and written by this user (" + std::strerror(errno) + ")";
  } else if (errno != ENOENT) {
    return path + ": " + std::strerror(errno);
  } else if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return path + " cannot be created: the folder " + folder + " does not exist";
  }
  // The journal of every save is made beside the store.
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return path + ": this user cannot write in the folder " + folder + " (" + std::strerror(errno) + ")";
  return std::nullopt;
}

class SqliteStore final : public StoreFile {
 public:
  SqliteStore(std::string path, Log log) : path_(std::move(path)), log_(std::move(log)) {}
  ~SqliteStore() override { sqlite3_close_v2(db_); }

  // Opens the database handle; SQLite reads nothing yet.
  std::optional<std::string> openHandle() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      std::string why = path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
      closeHandle();
      return why;
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
      closeHandle();
      return path_ + " cannot be written by this user";
    }
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return std::nullopt;
  }

  StoreAttempt load(Wait wait) override {
    if (!db_) {
      if (auto why = openHandle()) return {false, *why, {}};
    }
    patience(wait);
    // One read transaction: every row from one state of the file.
    sqlite3* reading = db_;
    exec("BEGIN");
    int rc = prepareTable();
    StoreValues values;
    int skipped = 0;
    if (rc == SQLITE_OK) rc = readAll(values, skipped);
    const std::string why = failureOf(rc);  // before the rollback clears it
    if (db_ == reading) {
      exec(rc == SQLITE_OK ? "COMMIT" : "ROLLBACK");
      // A write-ahead log makes a save one sync of the log instead of three
      // (journal, file, journal gone), still whole or not at all. A store
      // another process has open in the old mode stays in it for now.
      if (rc == SQLITE_OK) exec("PRAGMA journal_mode=WAL");
    }
    if (isDamaged(rc)) return startAfresh(sqlite3_errstr(rc), {});
    if (isBusy(rc)) return {false, path_ + " is held by another process", {}};
    if (rc != SQLITE_OK) return {false, why, {}};
    if (skipped > 0 && !skipsReported_ && log_)
      log_("settings store: " + std::to_string(skipped) +
           " entries that are not 32-bit integers read as missing; they stay in the file as they are");
    skipsReported_ = true;
    noteFiles();
    StoreAttempt loaded{true, {}, std::move(values)};
    loaded.anotherFile = std::exchange(unmerged_, false);
    return loaded;
  }

  StoreAttempt save(const Plan& plan, Wait wait) override {
    if (replaced() || rewrittenInPlace()) leaveReplacedFile();
    // Without a connection (a fresh store could not be made) what the path
    // holds when it can be read again is another file too.
    if (!db_) unmerged_ = true;
    if (unmerged_) return load(wait);
    patience(wait);
    if (const int rc = exec("BEGIN IMMEDIATE"); rc != SQLITE_OK)
      return {false, isBusy(rc) ? path_ + " is held by another process" : failureOf(rc), {}};
    // The write lock is held: no other process can write until the commit.
    StoreAttempt attempt = writeIn(plan);
    if (attempt.done) {
      const int rc = exec("COMMIT");
      if (rc == SQLITE_OK) {
        noteFiles();
        return attempt;
      }
      attempt = {false, failureOf(rc), {}};
    }
    exec("ROLLBACK");
    return attempt;
  }

 private:
  int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  // The store's file as SQLite names it: a link's target, beside which its
  // log and the log's index lie.
  std::string storeFile() const { return db_ ? sqlite3_db_filename(db_, "main") : path_; }

  void noteFiles() {
    seen_.file = storeFile();
    seen_.store = identityOf(path_);
    seen_.log = identityOf(seen_.file + "-wal");
    seen_.index = identityOf(seen_.file + "-shm");
    // The mark before the file: a checkpoint that writes the file after the
    // mark was read moves the mark again before its first page.
    seen_.checkpoint = checkpointMarkOf(db_);
    seen_.write = lastWriteOf(seen_.file);
  }

  // Another file is at the path than the one this connection read and wrote:
  // renamed or copied there by another program, or made anew after a removal.
  // Or another log or index beside it: SQLite keeps both while a connection
  // in write-ahead-log mode is open, so new ones were put there by another
  // copy that found the store replaced and moved this log out of its way.
  bool replaced() const {
    if (!db_) return false;
    if (seen_.store && identityOf(path_) != seen_.store) return true;
    return seen_.checkpoint &&
           (identityOf(seen_.file + "-wal") != seen_.log || identityOf(seen_.file + "-shm") != seen_.index);
  }

  // The same file written anew by another program (a store copied over it in
  // place): its bytes changed while no checkpoint copied the log into it. A
  // look taken while a checkpoint was under way (its counts apart) tells
  // nothing and waits for the next save's.
  bool rewrittenInPlace() const {
    if (!db_ || !seen_.checkpoint || !seen_.write ||
        seen_.checkpoint->backfilled != seen_.checkpoint->attempted)
      return false;
    // The file before the mark: a checkpoint that wrote the file had moved the
    // mark before that write.
    const auto write = lastWriteOf(seen_.file);
    return write != seen_.write && checkpointMarkOf(db_) == seen_.checkpoint;
  }

  // Closes the connection to the file that was there. Its log and index stay
  // out of the new file's way: laid over it, the log would write the old
  // file's pages into it. The next load reads the new file for a merge.
  void leaveReplacedFile() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeHandle();
    std::error_code error;
    if (seen_.log && identityOf(seen_.file + "-wal") == seen_.log)
      if (const auto aside = asideName(seen_.file, ".replaced-"))
        fs::rename(seen_.file + "-wal", *aside + "-wal", error);
    if (seen_.index && identityOf(seen_.file + "-shm") == seen_.index) fs::remove(seen_.file + "-shm", error);
    if (log_)
      log_("settings store: " + path_ +
           " was replaced, removed or written over while the game ran; the progress goes on in the file "
           "there now");
    seen_ = {};
    unmerged_ = true;
  }

  // What went wrong, in words: SQLite's, and the system's for a failed
  // read or write (a full disk, a file too large).
  std::string failureOf(int rc) const {
    std::string why = path_ + ": " + sqlite3_errstr(rc);
    const int code = rc & 0xff;
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    if ((code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN) && system != 0)
      why += std::string(" (") + std::strerror(system) + ")";
    return why;
  }
  void patience(Wait wait) {
    sqlite3_busy_timeout(db_, wait == Wait::Patiently ? kStoreBusyMilliseconds : 0);
  }
  void closeHandle() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  // The rows of one save, inside its transaction.
  StoreAttempt writeIn(const Plan& plan) {
    FileRows rows(db_);
    Statement upsert(db_,
                     "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!rows || !upsert) return {false, path_ + ": " + sqlite3_errmsg(db_), {}};
    const StoreValues writes = plan([&rows](std::string_view key) { return rows(key); });
    if (rows.error() != SQLITE_OK) return {false, failureOf(rows.error()), {}};
    StoreValues found = std::move(rows.read());
    for (const auto& [key, value] : writes) {
      sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert.get(), 2, value);
      const int rc = sqlite3_step(upsert.get());
      sqlite3_reset(upsert.get());
      if (rc != SQLITE_DONE) return {false, path_ + ": " + sqlite3_errmsg(db_), {}};
      found[key] = value;
    }
    return {true, {}, std::move(found)};
  }

  // Puts the table in place. A table of another shape, or a view, is read
  // where it can be and moved aside with the file; its values go on in a
  // fresh store.
  int prepareTable() {
    Statement kind(db_, "SELECT type FROM sqlite_master WHERE name = 'settings'");
    if (!kind) return sqlite3_errcode(db_);
    const int rc = sqlite3_step(kind.get());
    if (rc == SQLITE_DONE)
      return exec("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    if (rc != SQLITE_ROW) return rc;
    if (textAt(kind.get(), 0) == "table" && hasOurColumns()) return SQLITE_OK;
    oddShape_ = true;
    return SQLITE_OK;
  }

  bool hasOurColumns() {
    Statement columns(db_, "SELECT name, upper(type), pk FROM pragma_table_info('settings')");
    std::string shape;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW)
      shape +=
          textAt(columns.get(), 0) + " " + textAt(columns.get(), 1) + " " + textAt(columns.get(), 2) + ";";
    return shape == "key TEXT 1;value INTEGER 0;";
  }

  // Every row whose key is text and whose value is a 32-bit integer; the
  // others are counted in `skipped`.
  int readAll(StoreValues& values, int& skipped) {
    const int rc = readRows(values, skipped);
    // An odd table's rows are all read before its file is moved aside.
    if (oddShape_ && !isBusy(rc)) return startOverWith("its settings table has another shape", values);
    if (rc != SQLITE_OK) return rc;
    // Saves find a key's row through the key's index; an index that points at
    // another row than the table holds would send a save to the wrong key and
    // report it done. The rows as the table holds them go on in a fresh store.
    if (auto damage = integrityProblem()) return startOverWith("it is damaged: " + *damage, values);
    return SQLITE_OK;
  }

  // The first thing SQLite's full check finds wrong with the file, if any.
  std::optional<std::string> integrityProblem() {
    Statement check(db_, "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errmsg(db_);
    std::string result = textAt(check.get(), 0);
    if (result == "ok") return std::nullopt;
    return result;
  }

  int readRows(StoreValues& values, int& skipped) {
    Statement select(db_, "SELECT key, value FROM settings");
    if (!select) return sqlite3_errcode(db_);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
      const auto value = integerAt(select.get(), 1);
      if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT || !value) {
        ++skipped;
        continue;
      }
      values[textAt(select.get(), 0)] = *value;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // The readable values in a fresh store, the old file kept aside.
  int startOverWith(const std::string& reason, StoreValues& values) {
    StoreAttempt fresh = startAfresh(reason, values);
    if (!fresh.done) return SQLITE_CANTOPEN;
    values = std::move(fresh.found);
    return SQLITE_OK;
  }

  // Moves the unreadable file aside and makes a fresh store holding `carried`.
  StoreAttempt startAfresh(const std::string& reason, const StoreValues& carried) {
    // A link stays a link: its target is what is kept aside.
    const std::string file = storeFile();
    closeHandle();
    oddShape_ = false;
    const auto aside = asideName(file, ".unreadable-");
    std::error_code error;
    if (aside) fs::rename(file, *aside, error);
    if (!aside || error)
      return {false,
              path_ + " could not be read (" + reason + ") nor kept aside (" +
                  (aside ? error.message() : std::string("no free name beside it")) + ")",
              {}};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::rename(file + suffix, *aside + suffix, error);
    if (log_)
      log_("settings store: " + path_ + " could not be read; kept it as " + *aside + " and started afresh (" +
           reason + ")");
    if (auto why = openHandle()) return {false, *why, {}};
    if (prepareTable() != SQLITE_OK) return {false, path_ + ": " + sqlite3_errmsg(db_), {}};
    StoreAttempt saved = save([&](const StoreLookup&) { return carried; }, Wait::Patiently);
    return saved;
  }

  // A free name beside `file` for keeping it aside, marked with why and when.
  static std::optional<std::string> asideName(const std::string& file, const char* why) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    const std::string base = file + why + stamp;
    for (int n = 1; n < 100; ++n) {
      std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
      std::error_code error;
      const bool taken = fs::exists(aside, error);
      if (error) return std::nullopt;  // such as a name too long
      if (!taken) return aside;
    }
    return std::nullopt;
  }

  std::string path_;
  Log log_;
  sqlite3* db_ = nullptr;
  bool oddShape_ = false;
  bool skipsReported_ = false;
  // The files as they were at this connection's last read or write.
  struct Seen {
    std::string file;
    std::optional<FileIdentity> store, log, index;
    std::optional<CheckpointMark> checkpoint;
    std::optional<FileWrite> write;
  } seen_;
  bool unmerged_ = false;  // the file at the path now is still to be read for a merge
};

}  // namespace

StoreOpening openSqliteStore(const std::string& path, const Log& log) {
  if (auto why = unusablePath(path)) return {nullptr, *why};
  auto store = std::make_unique<SqliteStore>(path, log);
  if (auto why = store->openHandle()) return {nullptr, *why};
  return {std::move(store), {}};
}

}  // namespace velquor::engine
