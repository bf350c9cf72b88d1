#include "engine/web/store_file.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <string>

// window.velquorStore is what web/boot.js opened: the connection (db) and the
// file's records as last read (keys, values; each record an object of key:
// value, named by velquorRecordOf); committedAt is when the last commit
// completed (performance.now()), for the figures.

// Hands each entry of the file as last read whose value is a 32-bit integer,
// in the record its key belongs in, to velquor_store_entry; returns how many
// entries (or records that are no object) it skipped, or -1 (after a line in
// the log) when the store did not open.
EM_JS(int, velquor_store_take, (void* values), {
  var store = window.velquorStore;
  if (!store.db) {
    console.log("settings store: the browser opened no IndexedDB (" + store.why +
                "); progress is kept in memory only");
    return -1;
  }
  var skipped = 0;
  store.keys.forEach(function(name, i) {
    var record = store.values[i];
    if (!record || typeof record != "object" || Array.isArray(record)) {
      skipped++;
      return;
    }
    Object.keys(record).forEach(function(key) {
      var value = record[key];
      if (velquorRecordOf(key) == name && Number.isInteger(value) && value >= -2147483648 &&
          value <= 2147483647) {
        withStackSave(function() { _velquor_store_entry(values, allocateUTF8OnStack(key), value); });
      } else {
        skipped++;
      }
    });
  });
  return skipped;
});

// The page's side of the store: read(settings, then) reads the whole file
// into velquorStore from `settings` (an object store of a transaction), then
// calls `then`; settled(then) calls then(true) once no commit runs and
// nothing is held unsaved, then(false) once a commit ends with writes held
// (the page reloads into an update only after then(true)). The connection is
// watched: another page deleting or upgrading the database has it closed at
// once, so as not to block that, and either way velquor_store_closed hears
// of it; reopen() opens the database again (made afresh when it is gone).
EM_JS(void, velquor_store_install, (void* file), {
  var store = window.velquorStore;
  var waiting = [];
  store.read = function(settings, then) {
    var keys = settings.getAllKeys();
    var values = settings.getAll();
    values.onsuccess = function() {
      store.keys = keys.result;
      store.values = values.result;
      then();
    };
  };
  store.settled = function(then) {
    if (store.committing)
      waiting.push(then);
    else
      then(!store.held);
  };
  store.ended = function(saved) {
    if (!store.committing) waiting.splice(0).forEach(function(then) { then(saved); });
  };
  store.watch = function(db) {
    var closed = function() {
      if (db != store.db) return;  // one given up already
      store.closed = true;
      _velquor_store_closed(file);
    };
    db.onversionchange = function() {
      db.close();
      closed();
    };
    db.onclose = closed;
  };
  store.reopen = function() {
    store.held = true;
    var report = function(done, why) {
      withStackSave(function() { _velquor_store_reopened(file, done, allocateUTF8OnStack(why)); });
    };
    try {
      var opening = indexedDB.open("velquor", 1);
      opening.onupgradeneeded = function() { opening.result.createObjectStore("settings"); };
      opening.onerror = function() { report(false, String(opening.error)); };
      opening.onsuccess = function() {
        store.db = opening.result;
        store.closed = false;
        store.watch(store.db);
        report(true, "");
      };
    } catch (e) {
      setTimeout(report, 0, false, String(e));
    }
  };
  store.watch(store.db);
});

// One commit: a readwrite transaction that reads the file, lets
// velquor_store_plan write into it and reports its end to
// velquor_store_committed as a CommitEnd; once complete, the other tabs are
// told. A closed connection (InvalidStateError, or closed under the
// transaction) is told apart from a full storage (QuotaExceededError).
EM_JS(void, velquor_store_commit, (void* file), {
  var store = window.velquorStore;
  var report = function(end, why) {
    store.committing = false;
    store.held = end != 0;
    withStackSave(function() { _velquor_store_committed(file, end, allocateUTF8OnStack(why)); });
    store.ended(end == 0);
  };
  var failed = function(error) {
    var name = error && error.name;
    report(store.closed || name == "InvalidStateError" ? 2
           : name == "QuotaExceededError"              ? 1
                                                       : 3,
           String(error || "aborted"));
  };
  store.committing = true;
  store.refusal = null;
  try {
    var transaction = store.db.transaction("settings", "readwrite", {durability : "strict"});
    var settings = transaction.objectStore("settings");
    store.read(
        settings, function() {
          store.changed = new Map();
          _velquor_store_plan(file);
          try {
            store.changed.forEach(function(record, name) { settings.put(record, name); });
          } catch (e) {
            store.refusal = e;
            transaction.abort();
          }
        });
    transaction.oncomplete = function() {
      store.committedAt = performance.now();
      store.channel.postMessage(0);
      report(0, "");
    };
    transaction.onabort = function() { failed(transaction.error || store.refusal); };
  } catch (e) {
    setTimeout(failed, 0, e);
  }
});

// Within the commit's plan: the entry goes into its record as read (whose
// other entries stay as they are, readable or not), which the commit writes
// whole; only records with an entry written are written.
EM_JS(void, velquor_store_put, (const char* key, int value), {
  var store = window.velquorStore;
  var entry = UTF8ToString(key);
  var name = velquorRecordOf(entry);
  var record = store.changed.get(name);
  if (!record) {
    var read = store.values[store.keys.indexOf(name)];
    record = Object.assign({}, read && typeof read == "object" && !Array.isArray(read) ? read : {});
    store.changed.set(name, record);
  }
  record[entry] = value;
});

EM_JS(void, velquor_store_reopen, (), { window.velquorStore.reopen(); });

// Whenever another tab has committed, the file is read again for
// velquor_store_read_again.
EM_JS(void, velquor_store_follow, (void* file), {
  var store = window.velquorStore;
  store.channel = new BroadcastChannel("velquor.settings");
  store.channel.onmessage = function() {
    try {
      store.read(
          store.db.transaction("settings").objectStore("settings"),
          function() { _velquor_store_read_again(file); });
    } catch (e) {
    }
  };
});

namespace velquor::web {

namespace {

using engine::StoreValues;

constexpr int kRetryMs = 2000;

constexpr std::string_view kClosedElsewhere = "deleted or upgraded elsewhere, or closed by the browser";

// How a commit ended, as velquor_store_commit reports it.
enum class CommitEnd { saved = 0, full = 1, closed = 2, failed = 3 };

engine::StoreLookup lookupIn(const StoreValues& values) {
  return [&values](std::string_view key) -> std::optional<std::int32_t> {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  };
}

class IndexedDbFile final : public engine::StoreFile {
 public:
  IndexedDbFile(StoreValues loaded, StoreFileHooks hooks)
      : known_(std::move(loaded)), hooks_(std::move(hooks)) {
    velquor_store_install(this);
    velquor_store_follow(this);
  }
  IndexedDbFile(const IndexedDbFile&) = delete;
  IndexedDbFile& operator=(const IndexedDbFile&) = delete;

  engine::StoreAttempt load(Wait) override { return {true, {}, known_}; }

  // Merges into what this tab knows of the file, and commits what it wrote.
  engine::StoreAttempt save(const Plan& plan, Wait) override {
    StoreValues found;
    const StoreValues writes = plan([&](std::string_view key) -> std::optional<std::int32_t> {
      const auto it = known_.find(key);
      if (it == known_.end()) return std::nullopt;
      found.insert(*it);
      return it->second;
    });
    for (const auto& [key, value] : writes) found[key] = known_[key] = pending_[key] = value;
    commit();
    return {true, {}, std::move(found)};
  }

  // In the commit's transaction, with the file as it is now read: the same
  // keys merged into it; a record none of whose values change is left alone.
  void plan() {
    StoreValues file;
    velquor_store_take(&file);
    const StoreValues writes =
        hooks_.merge ? hooks_.merge(committing_, lookupIn(known_), lookupIn(file)) : committing_;
    for (const auto& [key, value] : writes) {
      const auto [at, added] = file.try_emplace(key, value);
      if (!added && at->second == value) continue;
      velquor_store_put(key.c_str(), value);
      at->second = value;
    }
    committed_ = std::move(file);
  }

  void committed(CommitEnd end, std::string_view why) {
    inCommit_ = false;
    if (end != CommitEnd::saved) {
      pending_.merge(committing_);  // a key saved again since keeps its newer value
      committing_.clear();
      if (end == CommitEnd::closed) {
        closed_ = true;
        // A connection opened again that cannot write either is opened again later.
        return reopenedUnsaved_ ? retryLater() : reopen(why);
      }
      if (end == CommitEnd::full && !full_) {
        say("the browser refused to store the progress (" + std::string(why) +
            "); it is kept and saved again later");
        if (hooks_.refused) hooks_.refused(true);
        full_ = true;
      } else if (end == CommitEnd::failed) {
        say("a save failed (" + std::string(why) + "); it is kept and saved again later");
      }
      retryLater();
      return;
    }
    committing_.clear();
    reopenedUnsaved_ = false;
    if (full_) {
      full_ = false;
      say("saved again");
      if (hooks_.refused) hooks_.refused(false);
    }
    fileIs(std::move(committed_));
    if (closed_) return reopen(kClosedElsewhere);
    commit();
  }

  // The connection closed under the game (the site's data cleared, the
  // database deleted or upgraded elsewhere, the browser closing it): once no
  // commit runs, the database is opened again and this tab's whole view is
  // written back into it, merged with whatever it holds by then.
  void closed() {
    closed_ = true;
    if (!inCommit_ && !reopening_) reopen(kClosedElsewhere);
  }

  void reopened(bool done, std::string_view why) {
    reopening_ = false;
    if (!done) {
      closed_ = true;
      say("IndexedDB did not open again (" + std::string(why) + "); tried again later");
      return retryLater();
    }
    commit();
  }

  void readAgain() {
    StoreValues file;
    velquor_store_take(&file);
    fileIs(std::move(file));
  }

 private:
  // Starts a commit of what is pending, unless one runs or the connection
  // is closed or being opened again.
  void commit() {
    if (inCommit_ || reopening_ || closed_ || pending_.empty()) return;
    inCommit_ = true;
    committing_ = std::move(pending_);
    pending_.clear();
    velquor_store_commit(this);
  }

  void reopen(std::string_view why) {
    if (!reopenedUnsaved_)
      say("the connection to IndexedDB closed (" + std::string(why) +
          "); opening it again and writing this tab's progress back");
    closed_ = false;
    reopening_ = true;
    reopenedUnsaved_ = true;
    pending_ = known_;  // every key this tab knows, its own writes included
    velquor_store_reopen();
  }

  void retryLater() {
    if (retryTimer_) return;
    retryTimer_ = emscripten_set_timeout(
        [](void* self) {
          auto& file = *static_cast<IndexedDbFile*>(self);
          file.retryTimer_ = 0;
          if (file.closed_ && !file.inCommit_ && !file.reopening_)
            file.reopen(kClosedElsewhere);
          else
            file.commit();
        },
        kRetryMs, this);
  }

  // The file holds `file`: with this tab's writes yet to commit on top, that
  // is what it knows; the game hears of it when another tab changed it.
  void fileIs(StoreValues file) {
    for (const auto& [key, value] : committing_) file[key] = value;
    for (const auto& [key, value] : pending_) file[key] = value;
    if (file == known_) return;
    known_ = std::move(file);
    if (hooks_.changedElsewhere) hooks_.changedElsewhere(known_);
  }

  void say(const std::string& line) const {
    if (hooks_.log) hooks_.log("settings store: " + line);
  }

  StoreValues known_;       // the file as this tab knows it, its own writes included
  StoreValues pending_;     // saved here, not yet committed
  StoreValues committing_;  // in the running commit
  StoreValues committed_;   // what the running commit leaves in the file
  StoreFileHooks hooks_;
  bool inCommit_ = false;
  bool full_ = false;             // the last commit found the storage full, and the player was told
  bool closed_ = false;           // the connection closed: opened again before the next commit
  bool reopening_ = false;        // the database is being opened again
  bool reopenedUnsaved_ = false;  // opened again since the last commit that saved
  long retryTimer_ = 0;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_entry(void* values, const char* key, int value) {
  (*static_cast<StoreValues*>(values))[key] = value;
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_plan(void* file) {
  static_cast<IndexedDbFile*>(file)->plan();
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_committed(void* file, int end, const char* why) {
  static_cast<IndexedDbFile*>(file)->committed(static_cast<CommitEnd>(end), why);
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_closed(void* file) {
  static_cast<IndexedDbFile*>(file)->closed();
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_reopened(void* file, bool done, const char* why) {
  static_cast<IndexedDbFile*>(file)->reopened(done, why);
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_read_again(void* file) {
  static_cast<IndexedDbFile*>(file)->readAgain();
}

std::unique_ptr<engine::StoreFile> openStoreFile(StoreFileHooks hooks) {
  StoreValues values;
  const int skipped = velquor_store_take(&values);
  if (skipped < 0) return nullptr;
  if (skipped > 0 && hooks.log)
    hooks.log("settings store: " + std::to_string(skipped) +
              " entries or records that are not 32-bit integers or objects of them read as missing; they "
              "stay as they are");
  return std::make_unique<IndexedDbFile>(std::move(values), std::move(hooks));
}

}  // namespace velquor::web
