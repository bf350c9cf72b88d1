// The store file reader against any bytes on disk: opening, loading and saving
// never crash, and a store that took a save gives back exactly what it saved.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"
#include "progress/progress_keys.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, memory-backed where the machine has one
// (every save syncs), removed when the run ends.
struct WorkDirectory {
  WorkDirectory() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("velquor-store-fuzz-" + std::to_string(getpid()));
    fs::create_directories(path);
  }
  ~WorkDirectory() { fs::remove_all(path); }
  fs::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const WorkDirectory work;
  const fs::path& dir = work.path;
  const std::string path = (dir / "settings.db").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  {
    velquor::engine::SettingsStore store(
        velquor::engine::openSqliteStore(path, [](std::string_view) {}).file);
    // A change on every input, so that the save reaches the file.
    store.write(velquor::keys::kSpelkeus, store.read(velquor::keys::kSpelkeus) == 7 ? 8 : 7);
    store.write(velquor::keys::uitgespeeldeSpellen(static_cast<int>(store.values().size())), 1000);
    store.save();
    if (store.saved() == store.values()) {
      const velquor::engine::StoreValues saved = store.saved();
      store.reopen();
      if (store.saved() != saved) std::abort();  // a save that did not hold
    }
  }
  // The reader keeps an unreadable file aside; start the next input afresh.
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  return 0;
}
