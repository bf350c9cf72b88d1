#include "tools/catalogue/cube_symmetry.h"

#include <algorithm>

namespace velquor {
namespace {

using Point = std::array<int, 3>;

// Cube n's place on the block, its layers counted from the top face down as
// the committed catalogue's generator counted them: the maps then come in the
// order that catalogue's seed was drawn against.
constexpr Point pointOf(int cube) {
  const GridPoint& p = kCubePlace[cube];
  return {p.x, 3 - p.y, p.z};
}

constexpr std::array<std::array<int, 4>, 4> kLayerMaps{
    {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 2, 1, 3}, {3, 1, 2, 0}}};

std::vector<CubeMap> buildSymmetries() {
  std::array<std::array<std::array<std::int8_t, 4>, 4>, 4> cubeAt{};
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    const Point p = pointOf(cube);
    cubeAt[p[0]][p[1]][p[2]] = static_cast<std::int8_t>(cube);
  }
  std::vector<CubeMap> maps;
  std::array<int, 3> axes{0, 1, 2};
  do {
    for (int layers = 0; layers < 64; ++layers) {
      CubeMap map{};
      for (int cube = 1; cube <= kCubeCount; ++cube) {
        const Point p = pointOf(cube);
        Point q;
        for (int axis = 0; axis < 3; ++axis) {
          q[axis] = kLayerMaps[layers >> (2 * axis) & 3][p[axes[axis]]];
        }
        map[cube] = cubeAt[q[0]][q[1]][q[2]];
      }
      maps.push_back(map);
    }
  } while (std::next_permutation(axes.begin(), axes.end()));
  return maps;
}

}  // namespace

const std::vector<CubeMap>& cubeSymmetries() {
  static const std::vector<CubeMap> maps = buildSymmetries();
  return maps;
}

}  // namespace velquor
