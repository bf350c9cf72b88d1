/*
 * Keeps running totals of givens per cube and per colour and uses them to choose how a new record
 * is transformed. balanced only reads the totals, so a record influences later choices only once
 * the caller passes it to count.
 */
#include "tools/catalogue/record_balance.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "tools/catalogue/cube_symmetry.h"

namespace velquor {

void GivenBalance::count(std::span<const std::int32_t> record) {
  for (std::size_t i = 0; i < record.size(); i += 2) {
    ++cubeUses_[record[i]];
    ++colourUses_[record[i + 1]];
  }
}

Record GivenBalance::balanced(std::span<const std::int32_t> record, engine::Random& prng) const {
  const std::vector<CubeMap>& symmetries = cubeSymmetries();
  const std::size_t start = prng.below(static_cast<std::uint32_t>(symmetries.size()));
  const CubeMap* best = nullptr;
  int bestUses = 0;
  for (std::size_t k = 0; k < symmetries.size(); ++k) {
    const CubeMap& map = symmetries[(start + k) % symmetries.size()];
    int uses = 0;
    for (std::size_t i = 0; i < record.size(); i += 2) uses += cubeUses_[map[record[i]]];
    // The strict comparison keeps the first of equally good maps, so the random start decides
    // ties.
    if (!best || uses < bestUses) {
      best = &map;
      bestUses = uses;
    }
  }

  // The record's most given colour becomes the catalogue's least given one, and so on.
  std::array<int, kColourCount + 1> given{};
  for (std::size_t i = 1; i < record.size(); i += 2) ++given[record[i]];
  std::array<int, kColourCount> own, target;
  std::iota(own.begin(), own.end(), 1);
  std::iota(target.begin(), target.end(), 1);
  // With 3, 1, 0 and 4 givens of colours 1 to 4, `own` becomes 4, 1, 2, 3. Stable sorting leaves
  // ties in colour order, which keeps the result reproducible.
  std::stable_sort(own.begin(), own.end(), [&](int a, int b) { return given[a] > given[b]; });
  std::stable_sort(target.begin(), target.end(),
                   [&](int a, int b) { return colourUses_[a] < colourUses_[b]; });
  std::array<int, kColourCount + 1> recolour{};
  for (int k = 0; k < kColourCount; ++k) recolour[own[k]] = target[k];

  std::vector<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < record.size(); i += 2) {
    pairs.emplace_back((*best)[record[i]], recolour[record[i + 1]]);
  }
  // Renumbering disturbs the cube order; sorting gives records with the same pairs one form, so
  // they compare equal.
  std::sort(pairs.begin(), pairs.end());
  Record result;
  for (const auto& [cube, colour] : pairs) {
    result.push_back(cube);
    result.push_back(colour);
  }
  return result;
}

}  // namespace velquor
