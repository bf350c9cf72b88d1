/*
 * Grades a record by working on a candidate grid until it is full, stuck or contradictory.
 * gradeRecord places the givens and hands the grid to gradeGrid, which tries the techniques from
 * the easiest up and starts over after each progress. The trial rung calls gradeGrid again on a
 * copy, capped below trial so that trials do not nest.
 */
#include "tools/catalogue/grader.h"

#include <algorithm>
#include <string>

namespace velquor {
namespace {

// Rules out the first colour whose trial runs into a contradiction under the easier
// techniques; the ladder then starts again from the easiest.
PassResult trial(CandidateGrid& grid) {
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    if (grid.isPlaced(cube)) continue;
    for (ColourSet set = grid.cubes[cube]; set; set &= set - 1) {
      CandidateGrid attempt = grid;
      const bool placed = attempt.place(cube, firstColour(set));
      // An attempt that gets solved or stuck proves nothing against the colour, so it stays a
      // candidate.
      if (placed && gradeGrid(attempt, Technique::kCrossLine).outcome != Grade::Outcome::kContradiction) {
        continue;
      }
      // `set & -set` isolates the lowest bit, the colour just tried: 0b0110 gives 0b0010. If that
      // was the cube's last candidate, the grid itself is contradictory.
      grid.cubes[cube] &= ~(set & -set);
      return grid.cubes[cube] ? PassResult::kProgress : PassResult::kContradiction;
    }
  }
  return PassResult::kNothing;
}

PassResult runRung(Technique technique, CandidateGrid& grid) {
  return technique == Technique::kTrial ? trial(grid) : runPass(technique, grid);
}

}  // namespace

Grade gradeGrid(CandidateGrid grid, Technique strongest) {
  Grade grade;
  const int rungs = static_cast<int>(strongest) + 1;
  while (!grid.isFull()) {
    PassResult result = PassResult::kNothing;
    int rung = 0;
    for (; rung < rungs && result == PassResult::kNothing; ++rung) {
      result = runRung(static_cast<Technique>(rung), grid);
    }
    // The outcome is still its default, kStuck, with the passes made so far kept.
    if (result == PassResult::kNothing) return grade;
    if (result == PassResult::kContradiction) {
      grade.outcome = Grade::Outcome::kContradiction;
      return grade;
    }
    // The loop increments `rung` once more after the pass that made progress: success on rung 0
    // leaves `rung` at 1.
    const auto used = static_cast<Technique>(rung - 1);
    grade.hardest = std::max(grade.hardest, used);
    ++grade.passes;
    grade.trials += used == Technique::kTrial;
  }
  grade.outcome = Grade::Outcome::kSolved;
  return grade;
}

Grade gradeRecord(std::span<const std::int32_t> record, Technique strongest) {
  CandidateGrid grid = CandidateGrid::open();
  if (!grid.placeRecord(record)) return {.outcome = Grade::Outcome::kContradiction};
  return gradeGrid(grid, strongest);
}

std::string describeGrade(const Grade& grade) {
  if (grade.outcome == Grade::Outcome::kContradiction) return "no solution";
  const std::string passes = std::to_string(grade.passes) + " passes";
  if (grade.outcome == Grade::Outcome::kSolved) return techniqueName(grade.hardest) + (", " + passes);
  if (grade.passes == 0) return "stuck after 0 passes";
  return "stuck after " + passes + ", hardest " + techniqueName(grade.hardest);
}

}  // namespace velquor
