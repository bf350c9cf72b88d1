// The settings store's file in the browser: IndexedDB "velquor", whose
// "settings" store holds the keys in records, those of a kind together in
// blocks of 250 (velquorRecordOf in web/boot.js), which web/boot.js opens and reads while
// the wasm downloads (carrying over, once, what earlier versions kept in
// localStorage). A save merges into what this tab knows the file to hold, at
// once, and hands the keys it wrote to a commit: one readwrite transaction
// (the browser runs it after every other tab's on the same store) that reads
// the whole file, merges the same keys into what it holds now, writes the
// records whose entries that merge changes and completes with the writes on
// disk (durability "strict"). Every other tab of the game then reads the file
// again.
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

// The store web/boot.js opened. An entry whose value is no 32-bit integer, or
// that sits in another record than its key's, reads as missing and stays as
// it is, also when its record is written again; a record that is no object
// reads as empty, and stays until a key of its own is saved. A commit the
// browser refuses keeps its writes and is tried again every few seconds and
// at each save; `refused` hears only of a full storage. A connection closed
// under the game is opened again (the database made afresh when it is gone)
// and this tab's whole view written back. Null, with a line in the log, when the
// browser opened no IndexedDB: the caller then keeps the settings in memory.
std::unique_ptr<engine::StoreFile> openStoreFile(StoreFileHooks hooks);

}  // namespace velquor::web
