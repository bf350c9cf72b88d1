// Rates a record by how a person would solve it: the easiest technique that makes
// progress is applied, then the ladder starts again from the easiest.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tools/catalogue/candidate_grid.h"
#include "tools/catalogue/techniques.h"

namespace velquor {

struct Grade {
  enum class Outcome {
    kSolved,
    kStuck,          // the allowed techniques run out before the cube is full
    kContradiction,  // the record has no solution
  };
  Outcome outcome = Outcome::kStuck;
  Technique hardest = Technique::kNakedSingle;  // the hardest technique that made progress
  int passes = 0;  // passes that made progress, of any technique: the length of the chain
  int trials = 0;  // of those, passes by trial
};

// `record` must be well formed (see record_form.h). `strongest` caps the ladder, so
// Technique::kHiddenSingle asks "can it be solved with singles only?".
Grade gradeRecord(std::span<const std::int32_t> record, Technique strongest = Technique::kTrial);
Grade gradeGrid(CandidateGrid grid, Technique strongest = Technique::kTrial);

// "hidden single, 9 passes", "stuck after 4 passes, hardest cross-line", "no solution".
std::string describeGrade(const Grade& grade);

}  // namespace velquor
