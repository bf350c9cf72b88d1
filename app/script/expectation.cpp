/*
 * Checks one expected value against the JSON state. The path is walked key by key to a pointer
 * into the state, and the value there is compared recursively. The result is a reason on a
 * mismatch and nothing on a match, with a different reason for a missing value than for a wrong
 * one.
 */
#include "app/script/expectation.h"

#include <cmath>

#include "app/script/numbers.h"

namespace velquor::script {

namespace {
constexpr double kNumberTolerance = 1e-4;

const Json* step(const Json& value, std::string_view key) {
  if (value.is_object()) {
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
  }
  if (value.is_array()) {
    // The key must be a whole index inside the array: with 5 elements "4" is the last, while "5",
    // "-1" and "x" give null.
    const auto index = readInteger(key);
    if (!index || *index < 0 || *index >= static_cast<std::int64_t>(value.size())) return nullptr;
    return &value[static_cast<std::size_t>(*index)];
  }
  return nullptr;
}

// The value at `path`, or null when the state has nothing there.
const Json* valueAt(const Json& state, std::string_view path) {
  const Json* value = &state;
  while (value) {
    const std::size_t dot = path.find('.');
    value = step(*value, path.substr(0, dot));
    // With no dot left, substr has taken the whole rest as the last key, so "cubes.4" steps
    // through "cubes", then "4".
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return value;
}

// Equal, with numbers of either kind within kNumberTolerance of each other.
bool sameValue(const Json& actual, const Json& expected) {
  if (actual.is_number() && expected.is_number())
    return std::abs(actual.get<double>() - expected.get<double>()) <= kNumberTolerance;
  if (actual.is_array() && expected.is_array()) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
      if (!sameValue(actual[i], expected[i])) return false;
    return true;
  }
  if (actual.is_object() && expected.is_object()) {
    // Equal sizes and each expected key found mean the same keys, in whatever order.
    if (actual.size() != expected.size()) return false;
    for (const auto& [key, value] : expected.items()) {
      const auto found = actual.find(key);
      if (found == actual.end() || !sameValue(*found, value)) return false;
    }
    return true;
  }
  return actual == expected;
}
}  // namespace

std::optional<std::string> unmetExpectation(const Json& state, std::string_view path, const Json& expected) {
  const Json* actual = valueAt(state, path);
  if (!actual) return "the state has no value at " + std::string(path);
  if (!sameValue(*actual, expected)) return "got " + actual->dump();
  return std::nullopt;
}

}  // namespace velquor::script
