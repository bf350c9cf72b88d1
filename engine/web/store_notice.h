// A line over the game, in its language, while the browser's storage is full
// and the progress not stored: the player then knows that a solve is not kept
// yet.
#pragma once

#include <string_view>

namespace velquor::web {

// Shows the line (`refused`) or takes it away; `language` is the game's two
// letters, English for any but Dutch, Spanish and French.
void showStoreRefused(std::string_view language, bool refused);

}  // namespace velquor::web
