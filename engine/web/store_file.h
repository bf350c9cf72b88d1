// The settings store's file in the browser: IndexedDB "velquor", one record
// per key in its "settings" store, which web/boot.js opens and reads while the
// wasm downloads (carrying over, once, what earlier versions kept in
// localStorage). A save merges into what this tab knows the file to hold, at
// once, and hands the keys it wrote to a commit: one readwrite transaction
// (the browser runs it after every other tab's on the same store) that reads
// the whole file, merges the same keys into what it holds now, writes what
// that merge returns and completes with the writes on disk (durability
// "strict"). Every other tab of the game then reads the file again.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/settings_store.h"

namespace velquor::web {

struct StoreFileHooks {
  engine::SaveMerge merge;  // how a commit merges, as the store's saves do
  std::function<void(std::string_view)> log;
  std::function<void(bool)> refused;  // true while the storage is full
  // What the file holds now, with this tab's writes not yet committed on top,
  // whenever another tab has changed it.
  std::function<void(const engine::StoreValues&)> changedElsewhere;
};

// The store web/boot.js opened. An entry whose key is no text or whose value
// is no 32-bit integer reads as missing and stays as it is. A commit the
// browser refuses keeps its writes and is tried again every few seconds and
// at each save; `refused` hears only of a full storage. A connection closed
// under the game is opened again (the database made afresh when it is gone)
// and this tab's whole view written back. Null, with a line in the log, when the
// browser opened no IndexedDB: the caller then keeps the settings in memory.
std::unique_ptr<engine::StoreFile> openStoreFile(StoreFileHooks hooks);

}  // namespace velquor::web
