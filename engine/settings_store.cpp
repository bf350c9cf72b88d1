#include "engine/settings_store.h"

namespace velquor::engine {

SettingsStore::SettingsStore(std::unique_ptr<StoreFile> file, Log log, SaveMerge merge)
    : file_(std::move(file)), log_(std::move(log)), merge_(std::move(merge)) {
  reopen();
}

void SettingsStore::say(const std::string& line) const {
  if (log_) log_("settings store: " + line);
}

void SettingsStore::reopen() {
  unsaved_.clear();
  if (file_) {
    values_.clear();
    saved_.clear();
    loaded_ = false;
    report(load(StoreFile::Wait::Patiently));
  }
  values_ = saved_;
}

bool SettingsStore::report(std::optional<std::string> failure) {
  if (failure) {
    if (!failing_) say(*failure + "; progress is kept in memory and saved again later");
    failing_ = true;
    return false;
  }
  if (failing_) say("saved again");
  failing_ = false;
  return true;
}

std::optional<std::string> SettingsStore::load(StoreFile::Wait wait) {
  if (loaded_) return std::nullopt;
  StoreAttempt attempt = file_->load(wait);
  if (!attempt.done) return attempt.why;
  // What the file holds shows from now on, under this copy's unsaved changes.
  for (const auto& [key, value] : attempt.found)
    if (!unsaved_.contains(key)) values_[key] = value;
  saved_ = std::move(attempt.found);
  loaded_ = true;
  return std::nullopt;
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
  unsaved_.emplace(key);
}

void SettingsStore::save() { trySave(StoreFile::Wait::Patiently); }

void SettingsStore::saveChanges() {
  // Most frames write nothing; they leave the file alone.
  if (allSaved()) return;
  trySave(StoreFile::Wait::NotAtAll);
}

bool SettingsStore::trySave(StoreFile::Wait wait) { return report(saveOnce(wait)); }

bool SettingsStore::saveAtQuit() {
  const auto failure = saveOnce(StoreFile::Wait::Patiently);
  if (!failure) return report(failure);
  say("at the quit, " + *failure + "; what changed since the last save is lost");
  return false;
}

std::optional<std::string> SettingsStore::saveOnce(StoreFile::Wait wait) {
  if (!file_) {
    for (const auto& key : unsaved_) saved_[key] = values_.at(key);
    unsaved_.clear();
    return std::nullopt;
  }
  if (auto failure = load(wait)) return failure;
  if (unsaved_.empty()) return std::nullopt;

  StoreValues changed;
  for (const auto& key : unsaved_) changed.emplace(key, values_.at(key));
  const StoreLookup mine = [this](std::string_view key) -> std::optional<std::int32_t> {
    const auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional(it->second);
  };
  // The merge reads the file as it is inside the save: what this copy last
  // saw of it may miss another copy's writes to keys this copy never read.
  const auto plan = [&](const StoreLookup& saved) {
    StoreValues writes = merge_ ? merge_(changed, mine, saved) : changed;
    // A changed key the merge leaves alone is read, so that this copy learns
    // what the file holds there.
    for (const auto& entry : changed)
      if (!writes.contains(entry.first)) saved(entry.first);
    return writes;
  };
  StoreAttempt attempt = file_->save(plan, wait);
  if (!attempt.done) return "saving failed (" + attempt.why + ")";
  for (const auto& entry : changed)
    if (!attempt.found.contains(entry.first)) values_.erase(entry.first);
  for (const auto& [key, value] : attempt.found) saved_[key] = values_[key] = value;
  unsaved_.clear();
  return std::nullopt;
}

void SettingsStore::takeOutsideChanges(const StoreValues& fileNow) {
  std::erase_if(values_, [&](const auto& entry) {
    return !unsaved_.contains(entry.first) && !fileNow.contains(entry.first);
  });
  for (const auto& [key, value] : fileNow)
    if (!unsaved_.contains(key)) values_[key] = value;
  saved_ = fileNow;
}

}  // namespace velquor::engine
