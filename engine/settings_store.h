// The settings store: an integer map with read, write and save. Writes live in
// memory until a save hands a snapshot of every value to the backing file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace velquor::engine {

using StoreValues = std::map<std::string, std::int32_t, std::less<>>;

// Where saved values live between runs (a database file, the browser's storage).
class StoreFile {
 public:
  virtual ~StoreFile() = default;
  // Every saved value; an empty map for a store never saved.
  virtual StoreValues load() = 0;
  // Replaces the saved state by `values` as one atomic, durable step.
  virtual bool save(const StoreValues& values) = 0;
};

class SettingsStore final : public platform::SettingsStore {
 public:
  using Log = std::function<void(std::string_view)>;

  // Without a file the store lives in memory and a save only marks the values
  // as saved.
  explicit SettingsStore(std::unique_ptr<StoreFile> file = nullptr, Log log = {});

  std::int32_t read(std::string_view key) const override;
  void write(std::string_view key, std::int32_t value) override;
  void save() override;

  const StoreValues& values() const { return values_; }
  const StoreValues& saved() const { return saved_; }
  // Makes the store what a new process would find: the saved values only.
  void reopen();

 private:
  std::unique_ptr<StoreFile> file_;
  Log log_;
  StoreValues values_;
  StoreValues saved_;
  bool dirty_ = false;
};

}  // namespace velquor::engine
