// Velquor as every backend runs it: its title, its one scene, "Spel1", the
// tiles of its looks (which the web test hook reports as the colour index
// shown, "look", and whether it is given, "fixed"), how its saves merge, the
// class-wide fields a new process resets and the menu's screens.
#pragma once

#include <string>

#include "looks/looks.h"
#include "platform/game_description.h"
#include "progress/progress_keys.h"
#include "progress/progress_merge.h"
#include "scene/spel1.h"

namespace velquor {

inline platform::GameDescription velquorGame() {
  return {.title = "Velquor",
          .summary = "Velquor: colour the 4x4x4 cube so that every line holds four different colours.",
          .scenes = {{std::string(kSpel1), buildSpel1}},
          .firstScene = std::string(kSpel1),
          .tiles = {looks::kTileCount, looks::kTileSize, looks::drawTiles,
                    [](int tile) {
                      return "\"look\":" + std::to_string(looks::colourOf(tile)) +
                             ",\"fixed\":" + (looks::isGiven(tile) ? "true" : "false");
                    }},
          .mergeSaves = mergeProgress,
          .resetProcess = resetClassWideFields,
          // Each the scene's object and the Menu's field of that name.
          .screens = {"Beeldscherm", "Eindscherm", "Spellenscherm", "KubusSpel", "Knopscherm", "Uitlegscherm",
                      "DravonSpellenScherm"},
          .finishedKey = keys::kAantalUitgespeeld};
}

}  // namespace velquor
