// The settings store's file on the desktop (and for scripts run with --store):
// an SQLite database with one table of integer settings. Each save is one
// transaction, so a crash or power loss leaves either the old or the new state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace velquor::engine {

// Opens (or creates) the store at `path`. A file that cannot be read as a store
// is moved aside under a timestamped name, one line goes to `log`, and a fresh
// store takes its place. Null when no store can be made there at all; the
// caller then keeps the settings in memory.
std::unique_ptr<StoreFile> openSqliteStore(const std::string& path,
                                           const std::function<void(std::string_view)>& log);

}  // namespace velquor::engine
