/*
 * Checks the maps from cubeSymmetries, where map[cube] is the cube that takes its image. Each must
 * be a permutation that keeps lines as lines, and no map may occur twice.
 */
#include "tools/catalogue/cube_symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velquor {
namespace {

std::set<std::set<int>> lineSet() {
  std::set<std::set<int>> lines;
  for (const auto& line : kLines) lines.insert(std::set<int>(line.begin(), line.end()));
  return lines;
}

TEST(CubeSymmetry, EveryMapIsAPermutationCarryingLinesOntoLines) {
  const std::set<std::set<int>> lines = lineSet();
  for (const CubeMap& map : cubeSymmetries()) {
    // 56 distinct images with smallest 1 and largest 56 can only be the numbers 1 to 56, each
    // once.
    std::set<int> images(map.begin() + 1, map.end());
    EXPECT_EQ(images.size(), static_cast<std::size_t>(kCubeCount));
    EXPECT_EQ(*images.begin(), 1);
    EXPECT_EQ(*images.rbegin(), kCubeCount);
    for (const auto& line : kLines) {
      std::set<int> image;
      for (int cube : line) image.insert(map[cube]);
      EXPECT_TRUE(lines.contains(image));
    }
  }
}

TEST(CubeSymmetry, AllDistinctWithTheIdentityFirst) {
  const std::vector<CubeMap>& maps = cubeSymmetries();
  EXPECT_EQ(maps.size(), 384u);
  EXPECT_EQ(std::set<CubeMap>(maps.begin(), maps.end()).size(), maps.size());
  for (int cube = 0; cube <= kCubeCount; ++cube) EXPECT_EQ(maps.front()[cube], cube);
}

}  // namespace
}  // namespace velquor
