// Velquor as every backend runs it: its title, its one scene, "Spel1", and
// the tiles of its looks, which the web test hook reports as the colour index
// shown ("look") and whether it is given ("fixed").
#pragma once

#include <string>

#include "engine/game_description.h"
#include "looks/looks.h"
#include "scene/spel1.h"

namespace velquor {

inline engine::GameDescription velquorGame() {
  return {"Velquor",
          "Velquor: colour the 4x4x4 cube so that every line holds four different colours.",
          {{std::string(kSpel1), buildSpel1}},
          std::string(kSpel1),
          {looks::kTileCount, looks::kTileSize, looks::drawTiles, [](int tile) {
             return "\"look\":" + std::to_string(looks::colourOf(tile)) +
                    ",\"fixed\":" + (looks::isGiven(tile) ? "true" : "false");
           }}};
}

}  // namespace velquor
