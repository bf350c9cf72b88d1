#include "tools/catalogue/cube_symmetry.h"

#include <algorithm>

namespace velquor {
namespace {

using Point = std::array<int, 3>;

// Position of cube n in the 4x4x4 block, read off the six face grids.
constexpr std::array<Point, kCubeCount + 1> kPositions{{
    {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0},
    {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {3, 0, 1},
    {3, 0, 2}, {3, 0, 3}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}, {3, 2, 1}, {3, 2, 2}, {3, 2, 3}, {3, 3, 1},
    {3, 3, 2}, {3, 3, 3}, {0, 0, 3}, {0, 0, 2}, {0, 0, 1}, {0, 1, 3}, {0, 1, 2}, {0, 1, 1}, {0, 2, 3},
    {0, 2, 2}, {0, 2, 1}, {0, 3, 3}, {0, 3, 2}, {0, 3, 1}, {1, 0, 3}, {2, 0, 3}, {1, 0, 2}, {2, 0, 2},
    {1, 0, 1}, {2, 0, 1}, {1, 3, 1}, {2, 3, 1}, {1, 3, 2}, {2, 3, 2}, {1, 3, 3}, {2, 3, 3}, {2, 1, 3},
    {1, 1, 3}, {2, 2, 3}, {1, 2, 3},
}};

// Every line runs along one axis: its cubes agree on the other two coordinates.
constexpr bool positionsMatchLines() {
  for (const auto& line : kLines) {
    int agreeing = 0;
    for (int axis = 0; axis < 3; ++axis) {
      bool same = true;
      for (int cube : line) same = same && kPositions[cube][axis] == kPositions[line[0]][axis];
      agreeing += same;
    }
    if (agreeing != 2) return false;
  }
  return true;
}
static_assert(positionsMatchLines());

constexpr std::array<std::array<int, 4>, 4> kLayerMaps{
    {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 2, 1, 3}, {3, 1, 2, 0}}};

std::vector<CubeMap> buildSymmetries() {
  std::array<std::array<std::array<std::int8_t, 4>, 4>, 4> cubeAt{};
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    const Point& p = kPositions[cube];
    cubeAt[p[0]][p[1]][p[2]] = static_cast<std::int8_t>(cube);
  }
  std::vector<CubeMap> maps;
  std::array<int, 3> axes{0, 1, 2};
  do {
    for (int layers = 0; layers < 64; ++layers) {
      CubeMap map{};
      for (int cube = 1; cube <= kCubeCount; ++cube) {
        Point q;
        for (int axis = 0; axis < 3; ++axis) {
          q[axis] = kLayerMaps[layers >> (2 * axis) & 3][kPositions[cube][axes[axis]]];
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
