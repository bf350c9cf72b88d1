// The cube of "Spel1": the object "KubusSpel" and its 56 small cubes
// "Kubus1".."Kubus56" on the surface of a 4x4x4 block centred at the origin,
// with the looks of the givens and of the colour cycle.
#pragma once

#include <array>

#include "board/basisspel.h"
#include "platform/platform.h"
#include "play/cube_table.h"

namespace velquor {

class Eindespel;

struct Cube {
  platform::Object* kubusSpel = nullptr;
  // Element n is cube n; element 0 is left empty.
  std::array<platform::Object*, kCubeCount + 1> kubussen{};
  // The grey look, then the given looks of colour indices 1..4.
  std::array<const platform::Material*, Basisspel::kLookCount> aanvangKleur{};
};

// Every cube's Klikkleur reports a solved board to `eindespel`.
Cube buildCube(platform::Scene& scene, Eindespel& eindespel);

// Every small cube back in its place in the block, as the dance found them.
void putCubesBack(const std::array<platform::Object*, kCubeCount + 1>& kubussen);

}  // namespace velquor
