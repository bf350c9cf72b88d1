// The tiles of the puzzle's looks: which tile shows which colour, given or
// free, and that the drawing makes every tile and tells them all apart.
#include "looks/looks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

namespace velquor {
namespace {

TEST(Looks, EachColourHasAFreeAndAGivenTileAndAGivenGreyLooksFree) {
  std::set<int> tiles;
  for (int colour = 0; colour < looks::kColours; ++colour)
    for (const bool given : {false, true}) {
      const int tile = looks::tileOf(colour, given);
      ASSERT_GE(tile, 0);
      ASSERT_LT(tile, looks::kTileCount);
      EXPECT_EQ(looks::colourOf(tile), colour);
      EXPECT_EQ(looks::isGiven(tile), given && colour > 0);
      tiles.insert(tile);
    }
  EXPECT_EQ(tiles.size(), 9u);
  EXPECT_EQ(looks::tileOf(-1, false), looks::tileOf(0, false));
  EXPECT_EQ(looks::tileOf(7, true), looks::tileOf(4, true));
}

TEST(Looks, TheDrawingFillsEveryTileAndNoTwoAreAlike) {
  const std::vector<unsigned char> rgba = looks::drawTiles();
  const std::size_t tileBytes = static_cast<std::size_t>(looks::kTileSize) * looks::kTileSize * 4;
  ASSERT_EQ(rgba.size(), looks::kTileCount * tileBytes);
  std::set<std::vector<unsigned char>> tiles;
  for (int tile = 0; tile < looks::kTileCount; ++tile) {
    const auto first = rgba.begin() + static_cast<std::ptrdiff_t>(tile * tileBytes);
    tiles.emplace(first, first + static_cast<std::ptrdiff_t>(tileBytes));
    for (std::size_t alpha = 3; alpha < tileBytes; alpha += 4)
      ASSERT_EQ(first[alpha], 255) << "tile " << tile;
  }
  EXPECT_EQ(tiles.size(), static_cast<std::size_t>(looks::kTileCount));
}

}  // namespace
}  // namespace velquor
