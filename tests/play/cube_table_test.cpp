// The tables worked out from the face table: the 36 lines with their
// numbering and order, each cube's place on the block, the edge lines the
// faces share, and how many lines pass through each cube.
#include "play/cube_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velquor {
namespace {

// Line k is entry k - 1, its cubes in the order the solution check reads them.
constexpr std::array<Line, kLineCount> kListedLines{{
    {1, 5, 9, 13},    {1, 2, 3, 4},     {2, 6, 10, 14},   {5, 6, 7, 8},     {3, 7, 11, 15},
    {9, 10, 11, 12},  {4, 8, 12, 16},   {13, 14, 15, 16}, {19, 22, 25, 28}, {19, 42, 41, 29},
    {42, 53, 55, 52}, {22, 53, 54, 32}, {41, 54, 56, 51}, {25, 55, 56, 35}, {29, 32, 35, 38},
    {28, 52, 51, 38}, {4, 17, 18, 19},  {8, 20, 21, 22},  {12, 23, 24, 25}, {16, 26, 27, 28},
    {29, 30, 31, 1},  {32, 33, 34, 5},  {35, 36, 37, 9},  {38, 39, 40, 13}, {17, 20, 23, 26},
    {18, 21, 24, 27}, {30, 33, 36, 39}, {31, 34, 37, 40}, {41, 43, 45, 2},  {42, 44, 46, 3},
    {30, 43, 44, 18}, {31, 45, 46, 17}, {14, 47, 49, 51}, {15, 48, 50, 52}, {40, 47, 48, 26},
    {39, 49, 50, 27},
}};

// Where the scene has always put cube n (entry n - 1), x to the right, y up,
// z away from the front face.
constexpr std::array<GridPoint, kCubeCount> kListedPlaces{{
    {0, 3, 0}, {1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0},
    {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
    {3, 3, 1}, {3, 3, 2}, {3, 3, 3}, {3, 2, 1}, {3, 2, 2}, {3, 2, 3}, {3, 1, 1}, {3, 1, 2},
    {3, 1, 3}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}, {0, 3, 3}, {0, 3, 2}, {0, 3, 1}, {0, 2, 3},
    {0, 2, 2}, {0, 2, 1}, {0, 1, 3}, {0, 1, 2}, {0, 1, 1}, {0, 0, 3}, {0, 0, 2}, {0, 0, 1},
    {1, 3, 3}, {2, 3, 3}, {1, 3, 2}, {2, 3, 2}, {1, 3, 1}, {2, 3, 1}, {1, 0, 1}, {2, 0, 1},
    {1, 0, 2}, {2, 0, 2}, {1, 0, 3}, {2, 0, 3}, {2, 2, 3}, {1, 2, 3}, {2, 1, 3}, {1, 1, 3},
}};

std::set<int> cubesOf(const CubeFace& face) {
  std::set<int> cubes;
  for (const Line& row : face.rows) cubes.insert(row.begin(), row.end());
  return cubes;
}

std::set<int> linesOf(const CubeFace& face) {
  std::set<int> lines(face.rowLines.begin(), face.rowLines.end());
  lines.insert(face.columnLines.begin(), face.columnLines.end());
  return lines;
}

TEST(CubeTable, TheLinesAreTheListedOnesInTheirOrder) {
  for (int k = 1; k <= kLineCount; ++k) EXPECT_EQ(kLines[k - 1], kListedLines[k - 1]) << "line " << k;
}

TEST(CubeTable, EachCubeStandsAtItsListedPlace) {
  for (int n = 1; n <= kCubeCount; ++n) {
    EXPECT_EQ(kCubePlace[n], kListedPlaces[n - 1]) << "cube " << n;
  }
}

TEST(CubeTable, OppositeFacesShareNoCubeAndNeighboursOneEdgeLine) {
  // Faces A..F as 0..5; the line each pair of neighbouring faces shares.
  const std::map<std::pair<int, int>, int> edges{{{0, 2}, 7},  {{0, 3}, 1},  {{0, 4}, 2},  {{0, 5}, 8},
                                                 {{1, 2}, 9},  {{1, 3}, 15}, {{1, 4}, 10}, {{1, 5}, 16},
                                                 {{2, 4}, 17}, {{2, 5}, 20}, {{3, 4}, 21}, {{3, 5}, 24}};
  for (int a = 0; a < kFaceCount; ++a)
    for (int b = a + 1; b < kFaceCount; ++b) {
      SCOPED_TRACE(std::string("faces ") + static_cast<char>('A' + a) + static_cast<char>('A' + b));
      std::set<int> sharedCubes, sharedLines;
      std::ranges::set_intersection(cubesOf(kFaces[a]), cubesOf(kFaces[b]),
                                    std::inserter(sharedCubes, sharedCubes.begin()));
      std::ranges::set_intersection(linesOf(kFaces[a]), linesOf(kFaces[b]),
                                    std::inserter(sharedLines, sharedLines.begin()));
      if (b == a + 1 && a % 2 == 0) {
        EXPECT_TRUE(sharedCubes.empty());
        EXPECT_TRUE(sharedLines.empty());
      } else {
        const int edge = edges.at({a, b});
        EXPECT_EQ(sharedLines, std::set<int>{edge});
        const Line& line = kLines[edge - 1];
        EXPECT_EQ(sharedCubes, std::set<int>(line.begin(), line.end()));
      }
    }
}

TEST(CubeTable, CornersAndEdgeCubesLieOnThreeLinesFaceCentresOnTwo) {
  const std::set<int> corners{1, 4, 13, 16, 19, 28, 29, 38};
  const std::set<int> centres{6,  7,  10, 11, 20, 21, 23, 24, 33, 34, 36, 37,
                              43, 44, 45, 46, 47, 48, 49, 50, 53, 54, 55, 56};
  int edgeCubes = 0;
  for (int n = 1; n <= kCubeCount; ++n) {
    SCOPED_TRACE("cube " + std::to_string(n));
    const CubeLinks& links = kCubeLinks[n];
    EXPECT_EQ(links.lineCount, centres.contains(n) ? 2 : 3);
    EXPECT_EQ(links.peerCount, 3 * links.lineCount);
    const std::set<int> peers(links.peers.begin(), links.peers.begin() + links.peerCount);
    EXPECT_EQ(peers.size(), static_cast<std::size_t>(links.peerCount));
    EXPECT_FALSE(peers.contains(n));
    for (int i = 0; i < links.lineCount; ++i) {
      const Line& line = kLines[links.lines[i]];
      EXPECT_NE(std::ranges::find(line, n), line.end());
    }
    edgeCubes += !centres.contains(n) && !corners.contains(n);
  }
  EXPECT_EQ(edgeCubes, 24);
}

TEST(CubeTable, TheNumberingRunsFaceByFace) {
  // Face A row by row, then what is new on C, D, E, F and B, row by row.
  std::vector<int> order;
  std::set<int> seen;
  for (const int face : {0, 2, 3, 4, 5, 1})
    for (const Line& row : kFaces[face].rows)
      for (const int cube : row)
        if (seen.insert(cube).second) order.push_back(cube);
  for (int n = 1; n <= kCubeCount; ++n) EXPECT_EQ(order[n - 1], n);
}

}  // namespace
}  // namespace velquor
