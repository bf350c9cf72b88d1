#include "engine/settings_store.h"

#include <iterator>

namespace velquor::engine {

namespace {
// Sets every entry of `from` in `into`. Both are sorted, so each entry goes
// in next to the one before it: a long finished list read whole costs no
// search per entry.
void overlay(StoreValues& into, const StoreValues& from) {
  auto at = into.begin();
  for (const auto& [key, value] : from) {
    // Everything before `at` sorts before `key`; a search only when `at` is not yet its place.
    if (at != into.end() && at->first < key) at = into.lower_bound(key);
    if (at != into.end() && at->first == key)
      (at++)->second = value;
    else
      at = std::next(into.emplace_hint(at, key, value));
  }
}
}  // namespace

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
  // Without a file this drops unsaved writes by going back to saved_. After a failed load both
  // maps end up empty, and loaded_ stays false so that a later save tries again.
  values_ = saved_;
}

bool SettingsStore::report(std::optional<std::string> failure) {
  if (failure) {
    if (!failure_) say(*failure + "; progress is kept in memory and saved again later");
    failure_ = std::move(failure);
    return false;
  }
  if (failure_) say("saved again");
  failure_.reset();
  return true;
}

std::optional<std::string> SettingsStore::load(StoreFile::Wait wait) {
  if (loaded_) return std::nullopt;
  StoreAttempt attempt = file_->load(wait);
  if (!attempt.done) return attempt.why;
  if (unsaved_.empty())
    values_ = attempt.found;
  else
    takeFileUnderWrites(attempt.found);
  saved_ = std::move(attempt.found);
  loaded_ = true;
  return std::nullopt;
}

void SettingsStore::takeFileUnderWrites(const StoreValues& fileNow) {
  const auto lookupIn = [](const StoreValues& values) {
    return [&values](std::string_view key) -> std::optional<std::int32_t> {
      const auto it = values.find(key);
      return it == values.end() ? std::nullopt : std::optional(it->second);
    };
  };
  const StoreValues merged = merge_ ? merge_(fileNow, lookupIn(fileNow), lookupIn(values_)) : fileNow;
  for (const auto& [key, value] : merged) values_[key] = value;
  for (const auto& [key, value] : fileNow) values_.try_emplace(key, value);
  unsaved_.clear();
  for (const auto& [key, value] : values_)
    if (lookupIn(fileNow)(key) != value) unsaved_.insert(key);
}

std::int32_t SettingsStore::read(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void SettingsStore::write(std::string_view key, std::int32_t value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // An unchanged value is not marked for saving. Writing 0 to a missing key is, although read()
    // already gave 0 for it.
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  unsaved_.emplace(key);
}

// A file that could not be read was waited for once, at the start; a save
// point tries it again without waiting, the last save of a process waits.
void SettingsStore::save() { report(saveOnce(StoreFile::Wait::Patiently, StoreFile::Wait::NotAtAll)); }

void SettingsStore::saveChanges() {
  // Most frames write nothing; they leave the file alone.
  if (allSaved()) return;
  report(saveOnce(StoreFile::Wait::NotAtAll, StoreFile::Wait::NotAtAll));
}

bool SettingsStore::saveAtQuit() {
  // Even with nothing changed, the file is asked: one replaced or removed
  // since the last save still gets this copy's progress.
  auto failure = saveOnce(StoreFile::Wait::Patiently, StoreFile::Wait::Patiently, /*evenUnchanged=*/true);
  if (!failure) return report(failure);
  say("at the quit, " + *failure + "; what changed since the last save is lost");
  failure_ = std::move(failure);
  return false;
}

std::optional<std::string> SettingsStore::saveOnce(StoreFile::Wait wait, StoreFile::Wait loadWait,
                                                   bool evenUnchanged) {
  if (!file_) {
    for (const auto& key : unsaved_) saved_[key] = values_.at(key);
    unsaved_.clear();
    return std::nullopt;
  }
  if (auto failure = load(loadWait)) return failure;
  if (unsaved_.empty() && !evenUnchanged) return std::nullopt;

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
  if (attempt.anotherFile) {
    // Everything this copy knows goes into the file that is there now.
    takeFileUnderWrites(attempt.found);
    saved_ = std::move(attempt.found);
    return saveOnce(wait, loadWait);
  }
  if (!attempt.done) return "saving failed (" + attempt.why + ")";
  for (const auto& entry : changed)
    if (!attempt.found.contains(entry.first)) values_.erase(entry.first);
  overlay(saved_, attempt.found);
  overlay(values_, attempt.found);
  unsaved_.clear();
  return std::nullopt;
}

void SettingsStore::takeOutsideChanges(const StoreValues& fileNow) {
  // With values a=1, b=2, c=3, only c unsaved, and a file holding a=5, b is removed, a becomes 5
  // and c stays 3, still waiting for its save.
  std::erase_if(values_, [&](const auto& entry) {
    return !unsaved_.contains(entry.first) && !fileNow.contains(entry.first);
  });
  for (const auto& [key, value] : fileNow)
    if (!unsaved_.contains(key)) values_[key] = value;
  saved_ = fileNow;
}

}  // namespace velquor::engine
