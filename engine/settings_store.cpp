#include "engine/settings_store.h"

namespace velquor::engine {

SettingsStore::SettingsStore(std::unique_ptr<StoreFile> file, Log log)
    : file_(std::move(file)), log_(std::move(log)) {
  reopen();
}

void SettingsStore::reopen() {
  if (file_) saved_ = file_->load();
  values_ = saved_;
  dirty_ = false;
}

std::int32_t SettingsStore::read(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void SettingsStore::write(std::string_view key, std::int32_t value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
}

void SettingsStore::save() {
  // Start-up saves on every scene start; skip the disk when nothing changed.
  if (!dirty_) return;
  if (file_ && !file_->save(values_)) {
    if (log_) log_("settings store: save failed; progress is kept in memory and saved again later");
    return;
  }
  saved_ = values_;
  dirty_ = false;
}

}  // namespace velquor::engine
