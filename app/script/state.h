// The game's state as a script sees it: the object that `dump` writes and
// that `expect` looks into. Keys that come from the scene are null (or an
// empty list of cubes) while no scene is loaded.
#pragma once

#include "app/script/json_values.h"

namespace velquor::script {

class Session;

Json captureState(const Session& session);

}  // namespace velquor::script
