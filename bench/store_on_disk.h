// A store file of its own on the machine's disk (a save's fsync is part of
// what is measured), its folder removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace velquor::bench {

struct StoreOnDisk {
  explicit StoreOnDisk(const std::string& name)
      : dir(std::filesystem::temp_directory_path() /
            ("velquor-bench-" + std::to_string(getpid()) + "-" + name)) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~StoreOnDisk() { std::filesystem::remove_all(dir); }
  std::string path() const { return (dir / "settings.db").string(); }
  std::filesystem::path dir;
};

}  // namespace velquor::bench
