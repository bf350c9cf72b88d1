// The settings store's file on the desktop (and for scripts run with --store):
// an SQLite database with one table of integer settings, in write-ahead-log
// mode. Each save is one transaction that re-reads what it merges and writes
// only the keys that changed, so a crash or power loss leaves either the old
// or the new state, and two copies of the game on one file keep each other's
// saves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace velquor::engine {

// How long a save point or the opening waits for a file that another process
// holds, in milliseconds.
inline constexpr int kStoreBusyMilliseconds = 4000;

struct StoreOpening {
  std::unique_ptr<StoreFile> file;  // null when `error` says why no store can be kept at the path
  std::string error;
};

// Opens (or creates) the store at `path`. Only a regular file that SQLite
// reads as no database, or as a damaged one, is moved aside under a
// timestamped name (one line to `log`) for a fresh store to take its place; a
// table of another shape is read where it can be and moved aside the same way,
// its readable values carried over. A file another process holds past the
// wait gives a store that reads nothing yet and tries again at each save. A
// directory, a device, a name or path too long for the file and its journal,
// a folder that is missing or not writable, or a file this user cannot read
// and write gives an error, and the file is left as it is.
StoreOpening openSqliteStore(const std::string& path, const std::function<void(std::string_view)>& log);

}  // namespace velquor::engine
