// The settings store: an integer map with read, write and save. Writes live in
// memory until a save hands the keys this copy changed to the backing file,
// which merges them into what it holds now: another copy of the game (a second
// window, a second browser tab) may have saved since this one last read it.
// The engine also saves at the end of every frame in which something changed,
// so a write is durable within its frame even where the game saves later.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/save_merge.h"

namespace velquor::engine {

using platform::SaveMerge;
using platform::StoreLookup;
using platform::StoreValues;

// The outcome of one attempt on the file.
struct StoreAttempt {
  bool done = false;
  std::string why;    // when not done: what stood in the way, for the log
  StoreValues found;  // when done: what the file now holds for every key read or written
  // The path names another file than the one this copy read (replaced, or
  // removed and made anew): nothing was written, `found` holds all of it,
  // and this copy's progress is still to be merged into it.
  bool anotherFile = false;
};

// Where saved values live between runs (a database file, the browser's storage).
class StoreFile {
 public:
  // A save point waits a few seconds for a file another process holds; the
  // end of a frame does not wait, it tries again at the next frame.
  enum class Wait { Patiently, NotAtAll };
  // What a save writes, worked out inside the save from what the file holds
  // at that moment (another process may have written it since any earlier read).
  using Plan = std::function<StoreValues(const StoreLookup& saved)>;

  virtual ~StoreFile() = default;
  // Every saved value (in `found`); not done while the file cannot be read
  // now, such as another process holding it.
  virtual StoreAttempt load(Wait wait) = 0;
  // One atomic, durable step: re-reads the keys `plan` asks for, then writes
  // what it returns. Not done, with nothing written, when the file refuses.
  virtual StoreAttempt save(const Plan& plan, Wait wait) = 0;
};

class SettingsStore final : public platform::SettingsStore {
 public:
  using Log = std::function<void(std::string_view)>;

  // Without a file the store lives in memory and a save only marks the values
  // as saved.
  explicit SettingsStore(std::unique_ptr<StoreFile> file = nullptr, Log log = {}, SaveMerge merge = {});

  std::int32_t read(std::string_view key) const override;
  void write(std::string_view key, std::int32_t value) override;
  // A save point: waits a few seconds for a busy file.
  void save() override;
  // The end of a frame: saves what changed, without waiting for a busy file.
  void saveChanges();
  // The last save of a process: false, after one log line saying what is
  // lost, when it fails.
  bool saveAtQuit();
  bool allSaved() const { return unsaved_.empty() && loaded_; }
  // Why the last attempt on the file failed; nothing while it works.
  const std::optional<std::string>& failure() const { return failure_; }

  const StoreValues& values() const { return values_; }
  // What this copy knows the file to hold.
  const StoreValues& saved() const { return saved_; }
  // Makes the store what a new process would find: the saved values only.
  void reopen();
  // Another copy saved: what the file holds now becomes visible, except for
  // the keys this copy has changed and not yet saved.
  void takeOutsideChanges(const StoreValues& fileNow);

 private:
  // Reads the file if that has not worked yet; what failed, if anything.
  std::optional<std::string> load(StoreFile::Wait wait);
  // What the file holds, read only after this copy wrote without knowing it
  // (the file could not be read, or is another file than the one it read):
  // taken as another copy's save, merged into this copy's view by the same
  // rule, so that nothing the file holds is written over by a guess; what
  // this copy adds is saved.
  void takeFileUnderWrites(const StoreValues& fileNow);
  // Loads (waiting as `loadWait` says) and saves what changed (waiting as
  // `wait` says), going to the file `evenUnchanged`; what failed, if anything.
  std::optional<std::string> saveOnce(StoreFile::Wait wait, StoreFile::Wait loadWait,
                                      bool evenUnchanged = false);
  // One log line when the file starts or stops failing; true when it did not fail.
  bool report(std::optional<std::string> failure);
  void say(const std::string& line) const;

  std::unique_ptr<StoreFile> file_;
  Log log_;
  SaveMerge merge_;
  StoreValues values_;
  StoreValues saved_;
  std::set<std::string, std::less<>> unsaved_;  // keys written since they were last read or saved
  bool loaded_ = true;
  std::optional<std::string> failure_;  // the last attempt on the file failed, and said so once
};

}  // namespace velquor::engine
