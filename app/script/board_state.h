// The board's part of the state: the loaded record, the givens, the shared
// board and every cube as it stands.
#pragma once

#include "app/script/json_values.h"
#include "engine/scene.h"
#include "platform/platform.h"

namespace velquor::script {

Json loadedRecord();  // Spelwaarden, or null before the first load
Json givens();        // hetSpel, or null before the first set-up
Json board();         // kubusGetal, or null before the first set-up
// In cube-number order: n, active (shown, so press-cube can reach it), given,
// volgorde, look (the colour index its material shows) and world position.
Json cubes(const engine::Scene* scene);

}  // namespace velquor::script
