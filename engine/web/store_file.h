// The settings store's file in the browser: every saved value as one JSON
// object under one localStorage key. A save re-reads the key, sets the
// entries it writes over what another tab may have saved, and stores the
// whole in one setItem, so it lands whole or not at all.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace velquor::web {

// Opens the store kept under `key`. A value that is not a JSON object is
// first moved aside to "<key>.unreadable-<ms since 1970>" and the store starts
// empty; an entry that is not a 32-bit integer reads as missing and stays as
// it is. Null when the browser gives no storage (or the unreadable value
// cannot be kept aside); the caller then keeps the settings in memory. Each of
// these cases writes one line to `log`. A save the browser refuses (storage
// full) is reported as not done: the store keeps the values and tries again.
std::unique_ptr<engine::StoreFile> openStoreFile(std::string key,
                                                 const std::function<void(std::string_view)>& log);

// Another tab of the game saved under `key`: what it saved shows in `store`
// (the "storage" event), except where this tab has changes not yet saved.
class OtherTabs {
 public:
  OtherTabs(std::string key, engine::SettingsStore& store);
  OtherTabs(const OtherTabs&) = delete;
  OtherTabs& operator=(const OtherTabs&) = delete;
  void changed();

 private:
  std::string key_;
  engine::SettingsStore& store_;
};

}  // namespace velquor::web
