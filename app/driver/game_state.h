// The game's state as a script sees it: the object that `dump` writes and
// that `expect` looks into. Keys that come from the scene are null (or an
// empty list of cubes) while no scene is loaded.
#pragma once

#include <nlohmann/json.hpp>

#include "app/driver/headless_game.h"

namespace velquor::driver {

using Json = nlohmann::ordered_json;

Json captureState(const HeadlessGame& game);

}  // namespace velquor::driver
