// The deductions a person makes on the cube, easiest first. A pass of one is a single
// sweep over the grid making every deduction of its kind that it meets; singles are
// gathered first and placed together, so a pass of them is one round.
#pragma once

#include "tools/catalogue/candidate_grid.h"

namespace velquor {

enum class Technique {
  kNakedSingle,   // a cube with one colour left
  kHiddenSingle,  // a colour with one place left in a line
  kLineSubset,    // k cubes of a line sharing k colours keep them from the line's other cubes
  kCrossLine,     // two lines whose places for a colour pair up on two crossing lines
  kTrial,         // a colour that leads to a contradiction under the easier techniques goes
};
inline constexpr int kTechniqueCount = 5;

const char* techniqueName(Technique technique);

enum class PassResult { kNothing, kProgress, kContradiction };

// Runs one pass of a pattern technique: any but trial, which the grader builds on these.
PassResult runPass(Technique technique, CandidateGrid& grid);

}  // namespace velquor
