// Which faces of the drawn cubes lie flat against a neighbour's face: while
// the puzzle cube is whole, most faces touch another cube and can never be
// seen, and a software rasteriser still pays for every one it is given.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace velquor::render {

// The unit cube's face normals, in the order its mesh lists the faces.
inline constexpr int kCubeFaceNormals[6][3] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0},
                                               {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// Per cube, bit f set when face f is covered by another cube of the same
// orientation and size standing exactly one unit away along that face's normal.
std::vector<std::uint8_t> hiddenFaces(const std::vector<glm::mat4>& worlds);

}  // namespace velquor::render
