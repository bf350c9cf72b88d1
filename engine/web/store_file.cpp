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

EM_JS(bool, velquor_store_write, (const char* key, const char* json), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(json));
    return true;
  } catch (e) {
    return false;
  }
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

class LocalStorageFile final : public engine::StoreFile {
 public:
  LocalStorageFile(std::string key, Log log, StoreValues values)
      : key_(std::move(key)), log_(std::move(log)), values_(std::move(values)) {}

  StoreValues load() override { return values_; }

  bool save(const StoreValues& values) override {
    values_ = values;
    if (!velquor_store_write(key_.c_str(), toJson(values).c_str()) && !refusalLogged_) {
      refusalLogged_ = true;
      if (log_)
        log_("settings store: the browser refused to save (storage full?); progress is kept in memory");
    }
    return true;
  }

 private:
  std::string key_;
  Log log_;
  StoreValues values_;  // the last saved state
  bool refusalLogged_ = false;
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void velquor_store_entry(void* values, const char* key, int value) {
  (*static_cast<StoreValues*>(values))[key] = value;
}

std::unique_ptr<engine::StoreFile> openStoreFile(std::string key, const Log& log) {
  StoreValues values;
  const int result = velquor_store_read(key.c_str(), &values);
  const auto say = [&](const std::string& line) {
    if (log) log("settings store: " + line);
  };
  switch (result) {
    case kNoStorage:
      say("the browser gives no localStorage; progress is kept in memory only");
      return nullptr;
    case kUnreadableNotKept:
      say("localStorage \"" + key + "\" could not be read nor kept aside; progress is kept in memory only");
      return nullptr;
    case kSetAside:
      say("localStorage \"" + key + "\" could not be read; kept it as \"" + key +
          ".unreadable-<time>\" and started afresh");
      break;
    case 0:
      break;
    default:
      say("skipped " + std::to_string(result) + " entries that are not 32-bit integers");
  }
  return std::make_unique<LocalStorageFile>(std::move(key), log, std::move(values));
}

}  // namespace velquor::web
