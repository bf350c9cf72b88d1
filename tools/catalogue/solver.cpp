/*
 * Counts solutions by depth-first search with propagation between guesses. The start grid is
 * settled first, then each search position picks an open cube with the fewest colours and tries
 * them one by one on copies of the grid. Placing a colour cascades through cubes reduced to a
 * single colour, and hidden singles are then swept for if the options ask for it. A false return
 * means a contradiction and drops that branch; the counts gather in one result shared by the whole
 * recursion.
 */
#include "tools/catalogue/solver.h"

#include <array>

#include "play/cube_table.h"

namespace velquor {
namespace {

// A colour with one place left in a line goes there. False on a line that has lost a colour.
bool placeHiddenSingles(CandidateGrid& grid, bool& changed) {
  for (const auto& line : kLines) {
    // `once` gathers colours seen in at least one cube, `twice` those seen in two or more. Sets
    // 0011, 0010, 0110 and 1000 give `once` 1111 and `twice` 0010, so `lonely` is 1101.
    ColourSet once = 0, twice = 0;
    for (int cube : line) {
      twice |= once & grid.cubes[cube];
      once |= grid.cubes[cube];
    }
    if (once != kAllColours) return false;
    for (ColourSet lonely = once & ~twice; lonely; lonely &= lonely - 1) {
      const ColourSet bit = lonely & -lonely;
      for (int cube : line) {
        // `lonely` was worked out before this line's placements, and a cascade may since have
        // filled the cube or struck the colour. `changed` is then already set, so another sweep
        // checks the line again.
        if (!(grid.cubes[cube] & bit) || grid.isPlaced(cube)) continue;
        if (!placeAndSettle(grid, cube, firstColour(bit))) return false;
        changed = true;
      }
    }
  }
  return true;
}

bool propagate(CandidateGrid& grid, const SearchOptions& options) {
  if (!options.hiddenSingles) return true;
  // A placement can create a hidden single in a line already swept, so sweeps repeat until one
  // places nothing.
  for (bool changed = true; changed;) {
    changed = false;
    if (!placeHiddenSingles(grid, changed)) return false;
  }
  return true;
}

int mostConstrainedCube(const CandidateGrid& grid) {
  int best = 0, bestCount = kColourCount + 1;
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    const int count = colourCount(grid.cubes[cube]);
    if (!grid.isPlaced(cube) && count < bestCount) {
      best = cube;
      bestCount = count;
      if (count == 2) break;  // singles are already placed, so 2 is the least
    }
  }
  return best;
}

void descend(const CandidateGrid& grid, const SearchOptions& options, SolveResult& result) {
  ++result.nodes;
  if (grid.isFull()) {
    if (result.solutions++ == 0) result.first = grid.colouring();
    return;
  }
  const int cube = mostConstrainedCube(grid);
  std::array<int, kColourCount> colours;
  int count = 0;
  for (ColourSet set = grid.cubes[cube]; set; set &= set - 1) colours[count++] = firstColour(set);
  if (options.shuffle) options.shuffle->shuffle(colours.begin(), colours.begin() + count);
  // Testing the cap before each colour also unwinds the outer levels once it is reached.
  for (int i = 0; i < count && result.solutions < options.cap; ++i) {
    CandidateGrid next = grid;
    if (placeAndSettle(next, cube, colours[i]) && propagate(next, options)) {
      descend(next, options, result);
    }
  }
}

}  // namespace

bool placeAndSettle(CandidateGrid& grid, int cube, int colour) {
  if (!grid.place(cube, colour)) return false;
  // Each placement queues at most its peers, so this bounds the queue.
  std::array<std::int8_t, kCubeCount * kMaxPeers> pending;
  int top = 0;
  for (int placedCube = cube;;) {
    const CubeLinks& links = kCubeLinks[placedCube];
    for (int i = 0; i < links.peerCount; ++i) {
      const int peer = links.peers[i];
      if (!grid.isPlaced(peer) && isSingle(grid.cubes[peer])) pending[top++] = links.peers[i];
    }
    // A cube can be queued by several placed peers, so entries filled in the meantime are skipped.
    do {
      if (top == 0) return true;
      placedCube = pending[--top];
    } while (grid.isPlaced(placedCube));
    if (!grid.place(placedCube, firstColour(grid.cubes[placedCube]))) return false;
  }
}

SolveResult solveGrid(const CandidateGrid& start, const SearchOptions& options) {
  SolveResult result;
  CandidateGrid grid = start;
  // Settle whatever the start already forces before searching.
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    // The cascade looks only at peers of placed cubes, so singles already in the start grid must
    // be set off here. An earlier cascade may have placed this one, hence the first test.
    if (!grid.isPlaced(cube) && isSingle(grid.cubes[cube]) &&
        !placeAndSettle(grid, cube, firstColour(grid.cubes[cube]))) {
      return result;
    }
  }
  if (propagate(grid, options)) descend(grid, options, result);
  return result;
}

SolveResult solveRecord(std::span<const std::int32_t> record, const SearchOptions& options) {
  CandidateGrid grid = CandidateGrid::open();
  // Givens that can't all be placed count as zero solutions and zero nodes.
  if (!grid.placeRecord(record)) return {};
  return solveGrid(grid, options);
}

}  // namespace velquor
