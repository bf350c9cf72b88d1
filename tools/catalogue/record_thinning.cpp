/*
 * Builds a full random solution and removes pairs from records, visiting the cubes in shuffled
 * order. Thinning accumulates removals for as long as the caller's test accepts them, while the
 * search for a second solution tries each removal alone against the complete record. Removals are
 * made on copies, so the caller's record stays as it was.
 */
#include "tools/catalogue/record_thinning.h"

#include <vector>

#include "tools/catalogue/solver.h"

namespace velquor {
namespace {

Record withoutPair(const Record& record, std::size_t pair) {
  Record rest = record;
  rest.erase(rest.begin() + 2 * pair, rest.begin() + 2 * pair + 2);
  return rest;
}

std::vector<int> shuffledCubes(const Record& record, engine::Random& prng) {
  std::vector<int> cubes;
  for (std::size_t i = 0; i < record.size(); i += 2) cubes.push_back(record[i]);
  prng.shuffle(cubes.begin(), cubes.end());
  return cubes;
}

// `cube` must be in `record`: the match is what ends the loop.
std::size_t pairOf(const Record& record, int cube) {
  std::size_t pair = 0;
  while (record[2 * pair] != cube) ++pair;
  return pair;
}

}  // namespace

Record randomSolution(engine::Random& prng) {
  const SolveResult solved = solveGrid(CandidateGrid::open(), {.cap = 1, .shuffle = &prng});
  Record record;
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    record.push_back(cube);
    record.push_back(solved.first[cube]);
  }
  return record;
}

Record thinOut(const Record& record, engine::Random& prng, const RecordTest& keeps, int target) {
  Record kept = record;
  for (int cube : shuffledCubes(record, prng)) {
    if (static_cast<int>(kept.size()) / 2 <= target) break;
    // The position is looked up anew because earlier removals shift the pairs behind them.
    Record fewer = withoutPair(kept, pairOf(kept, cube));
    if (keeps(fewer)) kept = std::move(fewer);
  }
  return kept;
}

std::optional<Record> withSecondSolution(const Record& record, engine::Random& prng) {
  for (int cube : shuffledCubes(record, prng)) {
    Record fewer = withoutPair(record, pairOf(record, cube));
    // The default cap of 2 ends the count once a second solution turns up.
    if (solveRecord(fewer).solutions >= 2) return fewer;
  }
  return std::nullopt;
}

}  // namespace velquor
