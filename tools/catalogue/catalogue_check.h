// Verifies a whole catalogue against everything it is bound to: the form and
// solution count of every record, the listed and shared records, the grade of each
// level and the statistics of givens, colours and cubes.
#pragma once

#include <string>
#include <vector>

#include "tools/catalogue/record_form.h"

namespace velquor {

struct CheckReport {
  std::vector<std::string> figures;   // what was measured, a line per level
  std::vector<std::string> failures;  // one line each; empty when everything holds
};

// `records` holds puzzles 1..1000 in order.
CheckReport checkCatalogue(const std::vector<Record>& records);

}  // namespace velquor
