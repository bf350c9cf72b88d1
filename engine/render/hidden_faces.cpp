#include "engine/render/hidden_faces.h"

#include <cmath>

namespace velquor::render {

namespace {

constexpr float kTolerance = 1e-3f;

bool sameShape(const glm::mat4& a, const glm::mat4& b) {
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      if (std::abs(a[column][row] - b[column][row]) > kTolerance) return false;
  return true;
}

// The face whose normal points at `offset`, measured in the box's own units
// (1 along an axis for a touching neighbour); -1 when the offset is not in
// line with a face or is too long.
int faceTowards(const glm::vec3& offset) {
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (std::abs(offset[k]) > std::abs(offset[axis])) axis = k;
  const float along = std::abs(offset[axis]);
  if (along < 1 - kTolerance || along > kFarthestCoveringNeighbour) return -1;
  for (int k = 0; k < 3; ++k)
    if (k != axis && std::abs(offset[k]) > kTolerance) return -1;
  const int sign = offset[axis] > 0 ? 1 : -1;
  for (int f = 0; f < 6; ++f)
    if (kCubeFaceNormals[f][axis] == sign) return f;
  return -1;
}

}  // namespace

std::vector<std::uint8_t> hiddenFaces(const std::vector<glm::mat4>& worlds) {
  std::vector<std::uint8_t> hidden(worlds.size(), 0);
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const glm::mat3 shape(worlds[i]);
    if (std::abs(glm::determinant(shape)) < kTolerance) continue;  // flattened: nothing lines up
    const glm::mat3 toOwnUnits = glm::inverse(shape);
    const glm::vec3 centre(worlds[i][3]);
    for (std::size_t j = 0; j < worlds.size(); ++j) {
      if (j == i || !sameShape(worlds[i], worlds[j])) continue;
      const int face = faceTowards(toOwnUnits * (glm::vec3(worlds[j][3]) - centre));
      if (face >= 0) hidden[i] |= static_cast<std::uint8_t>(1u << face);
    }
  }
  return hidden;
}

}  // namespace velquor::render
