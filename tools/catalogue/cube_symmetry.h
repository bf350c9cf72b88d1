// The renumberings of the cube that carry every line onto a line. The generator uses
// them to spread givens evenly over the cubes: a renumbered record keeps its
// solution count and its grade.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "play/cube_table.h"

namespace velquor {

// map[n] is the cube that cube n becomes; entry 0 stays 0.
using CubeMap = std::array<std::int8_t, kCubeCount + 1>;

// Any of the 6 orders of the three axes, and per axis any of the 4 maps of the
// coordinates 0..3 that keep the outer layers {0, 3} and the inner ones {1, 2}:
// 6 * 4^3 = 384 maps, the identity first.
const std::vector<CubeMap>& cubeSymmetries();

}  // namespace velquor
