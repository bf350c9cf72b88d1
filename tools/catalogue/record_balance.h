// Spreads the givens of the catalogue evenly over cubes and colours: each new record
// is renumbered by a cube symmetry and its colours relabelled so that its givens land
// where the catalogue has fewest so far. Neither changes solutions or grade.
#pragma once

#include <array>
#include <span>

#include "engine/random.h"
#include "tools/catalogue/candidate_grid.h"
#include "tools/catalogue/record_form.h"

namespace velquor {

class GivenBalance {
 public:
  void count(std::span<const std::int32_t> record);

  // `record` renumbered and recoloured; `prng` only breaks ties between symmetries.
  Record balanced(std::span<const std::int32_t> record, engine::Random& prng) const;

 private:
  std::array<int, kCubeCount + 1> cubeUses_{};
  std::array<int, kColourCount + 1> colourUses_{};
};

}  // namespace velquor
