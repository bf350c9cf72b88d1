/*
 * Runs the solver on records with no, one and several solutions and checks both the count and the
 * first colouring returned. expectSolves judges that colouring by the rules of the puzzle, so no
 * stored answers are needed. Counting stops at the cap, so a count equal to the cap means at least
 * that many.
 */
#include "tools/catalogue/solver.h"

#include <gtest/gtest.h>

#include <set>

#include "test_records.h"

namespace velquor {
namespace {

// Four different colours on every line, and every given kept.
void expectSolves(const Colouring& colours, const test::Values& record) {
  for (const auto& line : kLines) {
    std::set<int> seen;
    for (int cube : line) {
      EXPECT_GE(colours[cube], 1);
      EXPECT_LE(colours[cube], 4);
      seen.insert(colours[cube]);
    }
    // The set drops repeats, so four cubes give size 4 only when their colours all differ.
    EXPECT_EQ(seen.size(), 4u) << "line starting at cube " << int{line[0]};
  }
  // The record is a flat list of pairs: {2, 2, 5, 1} asks for colour 2 on cube 2 and colour 1 on
  // cube 5. Its length must be even, as i + 1 is read unchecked.
  for (std::size_t i = 0; i < record.size(); i += 2) EXPECT_EQ(colours[record[i]], record[i + 1]);
}

TEST(Solver, ListedRecordsHaveExactlyOneSolution) {
  for (const test::KnownRecord& known : test::kListed) {
    for (bool hiddenSingles : {true, false}) {
      // A cap of 2 is the lowest that tells one solution from several; with 1 both would count as
      // 1.
      const SolveResult result = solveRecord(known.record, {.cap = 2, .hiddenSingles = hiddenSingles});
      EXPECT_EQ(result.solutions, 1) << "puzzle " << known.puzzle;
      expectSolves(result.first, known.record);
    }
  }
}

TEST(Solver, RecordsWithoutSolution) {
  for (const test::Values& record : {test::kLineClash, test::kCubeBoxedIn}) {
    EXPECT_EQ(solveRecord(record).solutions, 0);
    EXPECT_EQ(solveRecord(record, {.cap = 2, .hiddenSingles = false}).solutions, 0);
  }
}

TEST(Solver, CountsSeveralSolutionsUpToTheCap) {
  for (int cap : {1, 2, 5, 40}) {
    const SolveResult result = solveRecord(test::kNoGivens, {.cap = cap});
    EXPECT_EQ(result.solutions, cap);
    expectSolves(result.first, test::kNoGivens);
  }
}

// Taking a given from a minimal record lets in a second solution, which the solver finds.
TEST(Solver, MinimalRecordLessOneGivenHasSeveral) {
  const test::Values& minimal = test::listed(1000);
  for (std::size_t i = 0; i < minimal.size(); i += 2) {
    test::Values fewer = minimal;
    // Two entries go at once, the cube number and its colour, so the rest stays paired.
    fewer.erase(fewer.begin() + i, fewer.begin() + i + 2);
    const SolveResult result = solveRecord(fewer);
    EXPECT_EQ(result.solutions, 2) << "without cube " << minimal[i];
    expectSolves(result.first, fewer);
  }
}

TEST(Solver, ShuffledSearchGivesDifferentValidColourings) {
  engine::Random prng(3);
  const Colouring first = solveGrid(CandidateGrid::open(), {.cap = 1, .shuffle = &prng}).first;
  // The generator is shared, so this search continues its sequence instead of starting again from
  // seed 3.
  const Colouring second = solveGrid(CandidateGrid::open(), {.cap = 1, .shuffle = &prng}).first;
  expectSolves(first, test::kNoGivens);
  expectSolves(second, test::kNoGivens);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace velquor
