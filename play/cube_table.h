// The cube: 56 small cubes on the surface of a 4x4x4 block, seen as six faces
// of 4x4. The face table is the one source of the cube's shape; the 36 lines
// of the solution check, each cube's place on the block and the lines and
// peers of each cube are worked out from it at compile time. The game's check,
// the scene, the catalogue's solver, grader and generator and the tests all
// read these tables.
#pragma once

#include <array>
#include <cstdint>

namespace velquor {

inline constexpr int kCubeCount = 56;
inline constexpr int kLineCount = 36;
inline constexpr int kFaceCount = 6;

// A place on the block's grid, 0..3 on each axis.
struct GridPoint {
  int x = 0, y = 0, z = 0;
  friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

using Line = std::array<std::int8_t, 4>;

// A face as the player reads it: four rows of four cube numbers, the line
// number of each row and of each column, and where row r, column c lies on
// the grid: at `origin` + r * `down` + c * `across`.
struct CubeFace {
  std::array<Line, 4> rows;
  std::array<std::int8_t, 4> rowLines;
  std::array<std::int8_t, 4> columnLines;
  GridPoint origin, down, across;

  constexpr Line column(int c) const { return {rows[0][c], rows[1][c], rows[2][c], rows[3][c]}; }
  constexpr GridPoint place(int r, int c) const {
    return {origin.x + r * down.x + c * across.x, origin.y + r * down.y + c * across.y,
            origin.z + r * down.z + c * across.z};
  }
};

// Faces A and B, C and D, E and F are opposite; any other two share one edge
// line, a row or column of each. Every cube lies on one to three faces. Each
// face: its rows, the lines of its rows and of its columns, then its origin,
// down and across.
// clang-format off
inline constexpr std::array<CubeFace, kFaceCount> kFaces{{
    {{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},  // A, front
     {2, 4, 6, 8}, {1, 3, 5, 7}, {0, 3, 0}, {0, -1, 0}, {1, 0, 0}},
    {{{{19, 42, 41, 29}, {22, 53, 54, 32}, {25, 55, 56, 35}, {28, 52, 51, 38}}},  // B, back
     {10, 12, 14, 16}, {9, 11, 13, 15}, {3, 3, 3}, {0, -1, 0}, {-1, 0, 0}},
    {{{{4, 17, 18, 19}, {8, 20, 21, 22}, {12, 23, 24, 25}, {16, 26, 27, 28}}},  // C, right
     {17, 18, 19, 20}, {7, 25, 26, 9}, {3, 3, 0}, {0, -1, 0}, {0, 0, 1}},
    {{{{29, 30, 31, 1}, {32, 33, 34, 5}, {35, 36, 37, 9}, {38, 39, 40, 13}}},  // D, left
     {21, 22, 23, 24}, {15, 27, 28, 1}, {0, 3, 3}, {0, -1, 0}, {0, 0, -1}},
    {{{{29, 41, 42, 19}, {30, 43, 44, 18}, {31, 45, 46, 17}, {1, 2, 3, 4}}},  // E, top
     {10, 31, 32, 2}, {21, 29, 30, 17}, {0, 3, 3}, {0, 0, -1}, {1, 0, 0}},
    {{{{13, 14, 15, 16}, {40, 47, 48, 26}, {39, 49, 50, 27}, {38, 51, 52, 28}}},  // F, bottom
     {8, 35, 36, 16}, {24, 33, 34, 20}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
}};
// clang-format on

// kLines[k - 1] is line k. Its cubes stand in the order of the first face, A
// to F, that holds it: a row left to right, a column top to bottom. The
// solution check reads them in this order.
inline constexpr std::array<Line, kLineCount> kLines = [] {
  std::array<Line, kLineCount> lines{};
  auto take = [&lines](int number, const Line& cubes) {
    if (lines[number - 1][0] == 0) lines[number - 1] = cubes;
  };
  for (const CubeFace& face : kFaces)
    for (int i = 0; i < 4; ++i) {
      take(face.rowLines[i], face.rows[i]);
      take(face.columnLines[i], face.column(i));
    }
  return lines;
}();

// kCubePlace[n] is cube n's place on the grid; entry 0 belongs to no cube.
inline constexpr std::array<GridPoint, kCubeCount + 1> kCubePlace = [] {
  std::array<GridPoint, kCubeCount + 1> places{};
  for (const CubeFace& face : kFaces)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) places[face.rows[r][c]] = face.place(r, c);
  return places;
}();

// A corner or edge cube lies on three lines, a face centre on two.
inline constexpr int kMaxLinesPerCube = 3;
// Two lines meet in at most one cube, so peers on different lines never repeat.
inline constexpr int kMaxPeers = kMaxLinesPerCube * 3;

// The lines through a cube and the cubes that share one with it.
struct CubeLinks {
  std::array<std::int8_t, kMaxLinesPerCube> lines{};  // zero-based line indices
  std::int8_t lineCount = 0;
  std::array<std::int8_t, kMaxPeers> peers{};  // cube numbers
  std::int8_t peerCount = 0;
};

// Indexed by cube number; entry 0 belongs to no cube.
inline constexpr std::array<CubeLinks, kCubeCount + 1> kCubeLinks = [] {
  std::array<CubeLinks, kCubeCount + 1> links{};
  for (int line = 0; line < kLineCount; ++line) {
    for (std::int8_t cube : kLines[line]) {
      CubeLinks& own = links[cube];
      own.lines[own.lineCount++] = static_cast<std::int8_t>(line);
      for (std::int8_t other : kLines[line]) {
        if (other != cube) own.peers[own.peerCount++] = other;
      }
    }
  }
  return links;
}();

namespace cube_table_checks {

constexpr bool sameCubes(const Line& a, const Line& b) {
  for (std::int8_t cube : a) {
    bool found = false;
    for (std::int8_t other : b) found = found || other == cube;
    if (!found) return false;
  }
  return true;
}

// Each face lists cubes 1..56 only, on the block's surface; the faces agree on
// the place of every cube they share and on the cubes of every line they
// share; every line number and every cube is on some face, and no two cubes
// share a place.
constexpr bool faceTableHolds() {
  std::array<int, kCubeCount + 1> faces{};
  for (const CubeFace& face : kFaces) {
    for (int i = 0; i < 4; ++i) {
      if (face.rowLines[i] < 1 || face.rowLines[i] > kLineCount || face.columnLines[i] < 1 ||
          face.columnLines[i] > kLineCount)
        return false;
      if (!sameCubes(face.rows[i], kLines[face.rowLines[i] - 1]) ||
          !sameCubes(face.column(i), kLines[face.columnLines[i] - 1]))
        return false;
    }
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const int cube = face.rows[r][c];
        if (cube < 1 || cube > kCubeCount || kCubePlace[cube] != face.place(r, c)) return false;
        ++faces[cube];
      }
  }
  for (const Line& line : kLines)
    if (line[0] == 0) return false;
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    const GridPoint p = kCubePlace[cube];
    for (int axis : {p.x, p.y, p.z})
      if (axis < 0 || axis > 3) return false;
    const bool surface = p.x == 0 || p.x == 3 || p.y == 0 || p.y == 3 || p.z == 0 || p.z == 3;
    if (faces[cube] == 0 || !surface) return false;
    for (int other = 1; other < cube; ++other)
      if (kCubePlace[other] == p) return false;
  }
  return true;
}
static_assert(faceTableHolds());

}  // namespace cube_table_checks

}  // namespace velquor
