// `expect PATH VALUE`: a dotted path into the state, with numbers for array
// indices ("cubes.4.look", "saved.Spelkeus"), and a comparison in which
// numbers agree within 1e-4.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/driver/game_state.h"

namespace velquor::script {

using driver::Json;

// Why the state does not hold `expected` at `path`, or nothing when it does.
std::optional<std::string> unmetExpectation(const Json& state, std::string_view path, const Json& expected);

}  // namespace velquor::script
