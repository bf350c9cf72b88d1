// The settings store's file in the browser: every saved value as one JSON
// object under one localStorage key. A save is a single setItem, so it lands
// whole or not at all.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace velquor::web {

// Opens the store kept under `key`. A value that is not a JSON object of
// integers is first copied aside under "<key>.unreadable-<ms since 1970>" and
// the store starts empty. Null when the browser gives no storage (or the
// unreadable value cannot be kept aside); the caller then keeps the settings
// in memory. Each of these cases writes one line to `log`, and so does the
// first save that the browser refuses (storage full): the values then live in
// memory until a later save goes through.
std::unique_ptr<engine::StoreFile> openStoreFile(std::string key,
                                                 const std::function<void(std::string_view)>& log);

}  // namespace velquor::web
