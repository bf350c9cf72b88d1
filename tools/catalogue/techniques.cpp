#include "tools/catalogue/techniques.h"

#include <array>
#include <vector>

#include "play/cube_table.h"

namespace velquor {
namespace {

struct Placement {
  int cube;
  int colour;
};

PassResult placeAll(CandidateGrid& grid, const std::vector<Placement>& placements) {
  if (placements.empty()) return PassResult::kNothing;
  for (const Placement& p : placements) {
    if (!grid.place(p.cube, p.colour)) return PassResult::kContradiction;
  }
  return PassResult::kProgress;
}

// Strikes `colours` from an open cube; reports an emptied cube as a contradiction.
void strike(CandidateGrid& grid, int cube, ColourSet colours, PassResult& result) {
  if (grid.isPlaced(cube) || !(grid.cubes[cube] & colours)) return;
  grid.cubes[cube] &= ~colours;
  result = grid.cubes[cube] ? PassResult::kProgress : PassResult::kContradiction;
}

PassResult nakedSingles(CandidateGrid& grid) {
  std::vector<Placement> found;
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    if (!grid.isPlaced(cube) && isSingle(grid.cubes[cube])) {
      found.push_back({cube, firstColour(grid.cubes[cube])});
    }
  }
  return placeAll(grid, found);
}

PassResult hiddenSingles(CandidateGrid& grid) {
  std::vector<Placement> found;
  for (const auto& line : kLines) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
      int places = 0, where = 0;
      for (int cube : line) {
        if (grid.cubes[cube] & colourBit(colour)) {
          ++places;
          where = cube;
        }
      }
      if (places == 0) return PassResult::kContradiction;
      if (places == 1 && !grid.isPlaced(where)) found.push_back({where, colour});
    }
  }
  return placeAll(grid, found);
}

// Over every proper subset of a line's open cubes: hidden subsets are the naked
// subsets of the complement, so naked ones cover both.
PassResult lineSubsets(CandidateGrid& grid) {
  PassResult result = PassResult::kNothing;
  for (const auto& line : kLines) {
    int open = 0;  // bit i: line[i] is open
    for (int i = 0; i < 4; ++i) open |= grid.isPlaced(line[i]) ? 0 : 1 << i;
    for (int subset = (open - 1) & open; subset; subset = (subset - 1) & open) {
      ColourSet colours = 0;
      for (int i = 0; i < 4; ++i) colours |= (subset >> i & 1) ? grid.cubes[line[i]] : 0;
      if (colourCount(colours) > colourCount(static_cast<ColourSet>(subset))) continue;
      for (int i = 0; i < 4; ++i) {
        if ((open & ~subset) >> i & 1) strike(grid, line[i], colours, result);
      }
      if (result == PassResult::kContradiction) return result;
    }
  }
  return result;
}

// The line through two cubes, or -1 when they share none.
int lineThrough(int a, int b) {
  const CubeLinks& links = kCubeLinks[a];
  for (int i = 0; i < links.lineCount; ++i) {
    for (int cube : kLines[links.lines[i]]) {
      if (cube == b) return links.lines[i];
    }
  }
  return -1;
}

bool disjoint(int lineA, int lineB) {
  for (int a : kLines[lineA]) {
    for (int b : kLines[lineB]) {
      if (a == b) return false;
    }
  }
  return true;
}

// The places a colour has left in a line.
int placesOf(const CandidateGrid& grid, int line, ColourSet bit, std::array<int, 4>& places) {
  int count = 0;
  for (int cube : kLines[line]) {
    if (grid.cubes[cube] & bit) places[count++] = cube;
  }
  return count;
}

// Two disjoint lines whose two places for a colour lie pairwise on two other disjoint
// lines: the colour takes two of those four crossings, so it leaves the rest of the
// crossing lines.
PassResult crossLines(CandidateGrid& grid) {
  PassResult result = PassResult::kNothing;
  for (int colour = 1; colour <= kColourCount; ++colour) {
    const ColourSet bit = colourBit(colour);
    for (int first = 0; first < kLineCount; ++first) {
      std::array<int, 4> a;
      if (placesOf(grid, first, bit, a) != 2) continue;
      for (int second = first + 1; second < kLineCount; ++second) {
        std::array<int, 4> b;
        if (placesOf(grid, second, bit, b) != 2 || !disjoint(first, second)) continue;
        for (int swap = 0; swap < 2; ++swap) {
          const int crossA = lineThrough(a[0], b[swap]);
          const int crossB = lineThrough(a[1], b[1 - swap]);
          if (crossA < 0 || crossB < 0 || !disjoint(crossA, crossB)) continue;
          for (int cross : {crossA, crossB}) {
            for (int cube : kLines[cross]) {
              if (cube != a[0] && cube != a[1] && cube != b[0] && cube != b[1]) {
                strike(grid, cube, bit, result);
              }
            }
          }
          if (result == PassResult::kContradiction) return result;
        }
      }
    }
  }
  return result;
}

}  // namespace

const char* techniqueName(Technique technique) {
  static constexpr std::array<const char*, kTechniqueCount> kNames{"naked single", "hidden single",
                                                                   "line subset", "cross-line", "trial"};
  return kNames[static_cast<int>(technique)];
}

PassResult runPass(Technique technique, CandidateGrid& grid) {
  switch (technique) {
    case Technique::kNakedSingle:
      return nakedSingles(grid);
    case Technique::kHiddenSingle:
      return hiddenSingles(grid);
    case Technique::kLineSubset:
      return lineSubsets(grid);
    case Technique::kCrossLine:
      return crossLines(grid);
    case Technique::kTrial:
      break;
  }
  return PassResult::kNothing;
}

}  // namespace velquor
