// Velquor as every backend runs it: its title and its one scene, "Spel1".
#pragma once

#include <string>

#include "engine/game_description.h"
#include "scene/spel1.h"

namespace velquor {

inline engine::GameDescription velquorGame() {
  return {"Velquor", {{std::string(kSpel1), buildSpel1}}, std::string(kSpel1)};
}

}  // namespace velquor
