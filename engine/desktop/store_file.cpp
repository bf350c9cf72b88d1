/*
 * Chooses the settings file's path and opens it as an SQLite store. An empty path means the
 * default; if there is none, the result has no file and carries SDL's reason.
 */
#include "engine/desktop/store_file.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/sqlite_store_file.h"

namespace velquor::desktop {

std::string defaultStorePath() {
  // An empty but set XDG_DATA_HOME would make SDL write at the filesystem root.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && !*data) unsetenv("XDG_DATA_HOME");
  char* folder = SDL_GetPrefPath("velquor", "velquor");
  if (!folder) return {};
  // SDL's folder path already ends in a separator.
  std::string path = std::string(folder) + "settings.db";
  SDL_free(folder);
  return path;
}

engine::StoreOpening openStoreFile(const std::string& path,
                                   const std::function<void(std::string_view)>& log) {
  const std::string file = path.empty() ? defaultStorePath() : path;
  if (file.empty()) return {nullptr, "no user data folder (" + std::string(SDL_GetError()) + ")"};
  return engine::openSqliteStore(file, log);
}

}  // namespace velquor::desktop
