// Where the desktop keeps the settings store: settings.db in the user's data
// folder (SDL_GetPrefPath), or a file named on the command line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sqlite_store_file.h"

namespace velquor::desktop {

// The default store file, or empty when the user has no data folder.
std::string defaultStorePath();

// The store file at `path` (the default when empty), or why none can be kept there.
engine::StoreOpening openStoreFile(const std::string& path, const std::function<void(std::string_view)>& log);

}  // namespace velquor::desktop
