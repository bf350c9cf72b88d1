// How a save merges this copy's changes into a store that another copy of the
// game (a second window, a second browser tab) may have saved since.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velquor::platform {

// Stored values by key.
using StoreValues = std::map<std::string, std::int32_t, std::less<>>;
// A key's value as the file (or this copy) holds it; nullopt when it holds none.
using StoreLookup = std::function<std::optional<std::int32_t>(std::string_view key)>;
// What a save writes: from the keys this copy changed (`changed`, with their
// values), this copy's whole view (`mine`) and the file as it is inside the
// save (`saved`), every key to write with its value. Without a rule, the
// changed keys are written as they are.
using SaveMerge =
    std::function<StoreValues(const StoreValues& changed, const StoreLookup& mine, const StoreLookup& saved)>;

}  // namespace velquor::platform
