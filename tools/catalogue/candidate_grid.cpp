/*
 * Tracks each cube's open colours by striking a placed colour from its peers; a peer left with one
 * colour is not placed in turn, so that step stays with the caller.
 */
#include "tools/catalogue/candidate_grid.h"

#include "play/cube_table.h"

namespace velquor {

CandidateGrid CandidateGrid::open() {
  CandidateGrid grid;
  grid.cubes.fill(kAllColours);
  grid.cubes[0] = 0;
  return grid;
}

bool CandidateGrid::place(int cube, int colour) {
  const ColourSet bit = colourBit(colour);
  // Repeating a placement succeeds without striking the peers again.
  if (isPlaced(cube)) return cubes[cube] == bit;
  if (!(cubes[cube] & bit)) return false;
  cubes[cube] = bit;
  placed |= std::uint64_t{1} << cube;
  const CubeLinks& links = kCubeLinks[cube];
  bool consistent = true;
  // All peers are struck even after one runs empty, and a false result leaves the grid changed.
  for (int i = 0; i < links.peerCount; ++i) {
    ColourSet& peer = cubes[links.peers[i]];
    peer &= ~bit;
    consistent = consistent && peer != 0;
  }
  return consistent;
}

bool CandidateGrid::placeRecord(std::span<const std::int32_t> record) {
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) {
    if (!place(record[i], record[i + 1])) return false;
  }
  return true;
}

Colouring CandidateGrid::colouring() const {
  Colouring colours{};
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    if (isPlaced(cube)) colours[cube] = static_cast<std::int8_t>(firstColour(cubes[cube]));
  }
  return colours;
}

}  // namespace velquor
