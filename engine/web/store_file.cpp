#include "engine/web/store_file.h"

#include <emscripten/emscripten.h>

#include "engine/web/json_text.h"

// Hands each integer entry of the stored object to velquor_store_entry and
// returns how many entries were skipped as not 32-bit integers, or a negative
// code: no storage (-1), unreadable text set aside (-2) or not kept (-3).
EM_JS(int, velquor_store_read, (const char* key, void* values), {
  var name = UTF8ToString(key);
  var text;
  try {
    text = window.localStorage.getItem(name);
  } catch (e) {
    return -1;
  }
  if (text == null) return 0;
  var saved = null;
  try {
    saved = JSON.parse(text);
  } catch (e) {
  }
  if (saved == null || typeof saved != "object" || Array.isArray(saved)) {
    try {
      window.localStorage.setItem(name + ".unreadable-" + Date.now(), text);
      window.localStorage.removeItem(name);
      return -2;
    } catch (e) {
      return -3;
    }
  }
  var skipped = 0;
  Object.keys(saved).forEach(function(entry) {
    var value = saved[entry];
    if (Number.isInteger(value) && value >= -2147483648 && value <= 2147483647) {
      withStackSave(function() { _velquor_store_entry(values, allocateUTF8OnStack(entry), value); });
    } else {
      skipped++;
    }
  });
  return skipped;
});

// Sets only the entries in `json` over what the key holds now, so that an
// entry the game does not write stays as it is.
EM_JS(bool, velquor_store_update, (const char* key, const char* json), {
  var name = UTF8ToString(key);
  try {
    var saved = {};
    var text = window.localStorage.getItem(name);
    if (text != null) {
      try {
        var parsed = JSON.parse(text);
        if (parsed != null && typeof parsed == "object" && !Array.isArray(parsed)) saved = parsed;
      } catch (e) {
      }
    }
    Object.assign(saved, JSON.parse(UTF8ToString(json)));
    window.localStorage.setItem(name, JSON.stringify(saved));
    return true;
  } catch (e) {
    return false;
  }
});

// Calls velquor_store_changed whenever another tab changes the key.
EM_JS(void, velquor_listen_for_other_tabs, (const char* key, void* follower), {
  var name = UTF8ToString(key);
  window.addEventListener(
      "storage", function(event) {
        if (event.key == name || event.key == null) _velquor_store_changed(follower);
      });
});

namespace velquor::web {

namespace {

using engine::StoreValues;
using Log = std::function<void(std::string_view)>;

// velquor_store_read's negative codes.
constexpr int kNoStorage = -1;
constexpr int kSetAside = -2;
constexpr int kUnreadableNotKept = -3;

std::string toJson(const StoreValues& values) {
  std::string json = "{";
  for (const auto& [key, value] : values) {
    if (json.size() > 1) json += ',';
    appendQuoted(json, key);
    json += ':';
    json += std::to_string(value);
  }
  return json + '}';
}

// What `key` holds: -1 with no storage, -3 when it is unreadable and cannot
// be kept aside; otherwise the entries skipped as no 32-bit integers.
int readStore(const std::string& key, StoreValues& values) {
  return velquor_store_read(key.c_str(), &values);
}

class LocalStorageFile final : public engine::StoreFile {
 public:
  LocalStorageFile(std::string key, Log log) : key_(std::move(key)), log_(std::move(log)) {}

  engine::StoreAttempt load(Wait) override {
    StoreValues values;
    if (const auto why = unreadable(readStore(key_, values))) return {false, *why, {}};
    return {true, {}, std::move(values)};
  }

  // localStorage has no transactions; one call reads, merges and sets the
  // key, and no other script of this page runs in between.
  engine::StoreAttempt save(const Plan& plan, Wait) override {
    StoreValues current;
    if (const auto why = unreadable(readStore(key_, current))) return {false, *why, {}};
    StoreValues found;
    const StoreValues writes = plan([&](std::string_view key) -> std::optional<std::int32_t> {
      const auto it = current.find(key);
      if (it == current.end()) return std::nullopt;
      found.insert(*it);
      return it->second;
    });
    if (!velquor_store_update(key_.c_str(), toJson(writes).c_str()))
      return {false, "the browser refused to store the progress (storage full?)", {}};
    for (const auto& [key, value] : writes) found[key] = value;
    return {true, {}, std::move(found)};
  }

 private:
  std::optional<std::string> unreadable(int result) const {
    if (result == kNoStorage) return "the browser gives no localStorage";
    if (result == kUnreadableNotKept) return "localStorage \"" + key_ + "\" could not be read nor kept aside";
    if (result == kSetAside && log_)
      log_("settings store: localStorage \"" + key_ + "\" could not be read; kept it as \"" + key_ +
           ".unreadable-<time>\" and started afresh");
    return std::nullopt;
  }

  std::string key_;
  Log log_;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_entry(void* values, const char* key, int value) {
  (*static_cast<StoreValues*>(values))[key] = value;
}

std::unique_ptr<engine::StoreFile> openStoreFile(std::string key, const Log& log) {
  StoreValues values;
  const int result = readStore(key, values);
  const auto say = [&](const std::string& line) {
    if (log) log("settings store: " + line);
  };
  if (result == kNoStorage) {
    say("the browser gives no localStorage; progress is kept in memory only");
    return nullptr;
  }
  if (result == kUnreadableNotKept) {
    say("localStorage \"" + key + "\" could not be read nor kept aside; progress is kept in memory only");
    return nullptr;
  }
  if (result == kSetAside)
    say("localStorage \"" + key + "\" could not be read; kept it as \"" + key +
        ".unreadable-<time>\" and started afresh");
  if (result > 0)
    say(std::to_string(result) +
        " entries that are not 32-bit integers read as missing; they stay as they are");
  return std::make_unique<LocalStorageFile>(std::move(key), log);
}

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_changed(void* follower) {
  static_cast<OtherTabs*>(follower)->changed();
}

OtherTabs::OtherTabs(std::string key, engine::SettingsStore& store) : key_(std::move(key)), store_(store) {
  velquor_listen_for_other_tabs(key_.c_str(), this);
}

void OtherTabs::changed() {
  StoreValues values;
  if (readStore(key_, values) >= 0) store_.takeOutsideChanges(values);
}

}  // namespace velquor::web
