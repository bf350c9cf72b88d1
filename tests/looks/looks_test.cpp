// The tiles of the puzzle's looks: which tile shows which colour, given or
// free, and that the drawing makes every tile and tells them all apart.
#include "looks/looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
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

// At phone size a cube face is some 20 pixels across: a given cube must
// differ from a free one of its colour over a good part of the face, not by
// a thin line, and keep its symbol in the middle.
TEST(Looks, AGivenCubeDiffersFromAFreeOneOverMuchOfItsFaceAndKeepsItsSymbol) {
  const std::vector<unsigned char> rgba = looks::drawTiles();
  const int n = looks::kTileSize;
  const std::size_t tileBytes = static_cast<std::size_t>(n) * n * 4;
  auto texel = [&](int tile, int row, int column, int channel) {
    return static_cast<int>(rgba[static_cast<std::size_t>(tile) * tileBytes +
                                 (static_cast<std::size_t>(row) * n + static_cast<std::size_t>(column)) * 4 +
                                 static_cast<std::size_t>(channel)]);
  };
  for (int colour = 1; colour < looks::kColours; ++colour) {
    SCOPED_TRACE(colour);
    const int free = looks::tileOf(colour, false), given = looks::tileOf(colour, true);
    int differing = 0, middleDiffering = 0;
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column) {
        int most = 0;
        for (int c = 0; c < 3; ++c)
          most = std::max(most, std::abs(texel(free, row, column, c) - texel(given, row, column, c)));
        differing += most > 40;
        const bool middle = std::abs(row - n / 2) < n / 4 && std::abs(column - n / 2) < n / 4;
        middleDiffering += middle && most > 40;
      }
    EXPECT_GT(differing, n * n / 5) << "of " << n * n << " texels";
    EXPECT_EQ(middleDiffering, 0) << "the symbol and colour in the middle stay";
  }
}

}  // namespace
}  // namespace velquor
