#include "engine/render/hidden_faces.h"

#include <cmath>
#include <tuple>
#include <unordered_map>

namespace velquor::render {

namespace {

// Cubes touch only when placed exactly; positions are compared on this grid.
constexpr float kGrid = 1.0f / 1024;
constexpr float kTolerance = 1e-3f;

struct CellHash {
  std::size_t operator()(const std::tuple<long, long, long>& c) const {
    const auto [x, y, z] = c;
    return static_cast<std::size_t>(x * 73856093L ^ y * 19349663L ^ z * 83492791L);
  }
};

std::tuple<long, long, long> cellOf(const glm::vec3& p) {
  return {std::lround(p.x / kGrid), std::lround(p.y / kGrid), std::lround(p.z / kGrid)};
}

bool sameShape(const glm::mat4& a, const glm::mat4& b) {
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      if (std::abs(a[column][row] - b[column][row]) > kTolerance) return false;
  return true;
}

}  // namespace

std::vector<std::uint8_t> hiddenFaces(const std::vector<glm::mat4>& worlds) {
  std::unordered_map<std::tuple<long, long, long>, std::size_t, CellHash> byCell;
  byCell.reserve(worlds.size());
  for (std::size_t i = 0; i < worlds.size(); ++i) byCell.emplace(cellOf(glm::vec3(worlds[i][3])), i);
  std::vector<std::uint8_t> hidden(worlds.size(), 0);
  for (std::size_t i = 0; i < worlds.size(); ++i)
    for (int face = 0; face < 6; ++face) {
      const int* n = kCubeFaceNormals[face];
      const glm::vec3 neighbour(worlds[i] * glm::vec4(n[0], n[1], n[2], 1));
      const auto found = byCell.find(cellOf(neighbour));
      if (found != byCell.end() && found->second != i && sameShape(worlds[found->second], worlds[i]) &&
          glm::length(glm::vec3(worlds[found->second][3]) - neighbour) < kTolerance)
        hidden[i] |= static_cast<std::uint8_t>(1u << face);
    }
  return hidden;
}

}  // namespace velquor::render
