// The game's one scene, "Spel1": the cube, the menu screens and their wiring.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace velquor {

inline constexpr std::string_view kSpel1 = "Spel1";

void buildSpel1(platform::Scene& scene);

// Returns every class-wide field to its value at process start, as a new
// process would find them (scripts restart the process this way).
void resetClassWideFields();

}  // namespace velquor
