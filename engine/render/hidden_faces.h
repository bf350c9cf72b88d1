// Which faces of the drawn boxes look straight at another box: where boxes
// stand packed in a block, most faces face a neighbour across a narrow gap
// or the block's hollow core and could at most be glimpsed through the gaps,
// and a software rasteriser still pays for every face it is sent, seen or
// not. Leaving them out shows the background in the gaps.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace velquor::render {

// The unit cube's face normals, in the order its mesh lists the faces.
inline constexpr int kCubeFaceNormals[6][3] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0},
                                               {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// How far, centre to centre in box sizes (1 when touching), a box in line
// still covers a face: far enough to reach across the hollow core of a block
// four boxes wide, short of a box that has moved well away from it.
inline constexpr float kFarthestCoveringNeighbour = 4.0f;

// Per box, bit f set when another box of the same orientation and size
// stands in line along face f's normal, touching it or at most
// kFarthestCoveringNeighbour sizes away.
std::vector<std::uint8_t> hiddenFaces(const std::vector<glm::mat4>& worlds);

}  // namespace velquor::render
