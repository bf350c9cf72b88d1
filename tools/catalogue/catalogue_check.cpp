/*
 * Runs a catalogue through checks of single records and then through checks that need all records
 * at once, gathering messages in one CheckReport instead of stopping at the first failure.
 * checkCatalogue settles the record count first, because the later checks turn puzzle numbers into
 * indices without testing them. A record goes through form, solution count, grade and spare givens
 * in that order, and an early failure can end its checks where the later ones have nothing sound
 * to work on.
 */
#include "tools/catalogue/catalogue_check.h"

#include <algorithm>
#include <map>

#include "tools/catalogue/catalogue_facts.h"
#include "tools/catalogue/catalogue_statistics.h"
#include "tools/catalogue/level_plan.h"
#include "tools/catalogue/solver.h"

namespace velquor {
namespace {

std::string puzzleLabel(int puzzle) { return "puzzle " + std::to_string(puzzle); }

bool hasSeveralSolutions(int puzzle) {
  return std::find(kSeveralSolutionPuzzles.begin(), kSeveralSolutionPuzzles.end(), puzzle) !=
         kSeveralSolutionPuzzles.end();
}

// Givens that could go without a second solution coming in.
int removableGivens(const Record& record) {
  int removable = 0;
  // Steps by two because a record is a flat run of cube and colour pairs. Each pass drops one pair
  // from a fresh copy of the full record, so a result of 2 does not mean that both could go
  // together.
  for (std::size_t i = 0; i < record.size(); i += 2) {
    Record fewer = record;
    fewer.erase(fewer.begin() + i, fewer.begin() + i + 2);
    removable += solveRecord(fewer).solutions == 1;
  }
  return removable;
}

void checkRecord(int puzzle, const Record& record, std::vector<std::string>& failures) {
  const std::string label = puzzleLabel(puzzle);
  const std::vector<std::string> form = formProblems(record);
  for (const std::string& problem : form) failures.push_back(label + ": " + problem);
  if (!form.empty()) return;

  const int solutions = solveRecord(record).solutions;
  if (solutions == 0) failures.push_back(label + ": no solution");
  // These puzzles stop here whatever their count, so they are never graded. A count of 0 has
  // already been reported above and adds no second message.
  if (hasSeveralSolutions(puzzle)) {
    if (solutions == 1) failures.push_back(label + ": one solution, several expected");
    return;
  }
  if (solutions > 1) failures.push_back(label + ": several solutions, one expected");
  if (solutions != 1) return;

  const int level = levelOfPuzzle(puzzle);
  const Grade grade = gradeRecord(record);
  if (!fitsLevel(level, grade)) {
    failures.push_back(label + ": grade \"" + describeGrade(grade) + "\" does not fit " + levelName(level));
  }
  // Beyond EASY a record is minimal, or nearly so.
  if (level > 1) {
    if (const int removable = removableGivens(record); removable > 1) {
      failures.push_back(label + ": " + std::to_string(removable) + " givens could go");
    }
  }
}

void checkListed(const std::vector<Record>& records, std::vector<std::string>& failures) {
  for (const ListedRecord& listed : kListedRecords) {
    const Record& record = records[listed.puzzle - 1];
    // Passing both ends makes a difference in length count as a difference too.
    if (!std::equal(record.begin(), record.end(), listed.record.begin(), listed.record.end())) {
      failures.push_back(puzzleLabel(listed.puzzle) + " differs from its listed record");
    }
  }
}

void checkSharing(const std::vector<Record>& records, std::vector<std::string>& failures) {
  std::map<Record, std::vector<int>> puzzlesOf;
  for (std::size_t i = 0; i < records.size(); ++i) {
    puzzlesOf[records[i]].push_back(static_cast<int>(i) + 1);
  }
  for (const auto& [record, puzzles] : puzzlesOf) {
    if (puzzles.size() < 2) continue;
    // Puzzle numbers were added in rising order, so a group matches only a pair written smaller
    // number first, such as {11, 87}. A third puzzle with that record makes the group three long,
    // and it is reported.
    const bool expected = std::any_of(kSharedPuzzles.begin(), kSharedPuzzles.end(), [&](auto pair) {
      return puzzles == std::vector<int>(pair.begin(), pair.end());
    });
    if (!expected) {
      std::string list;
      for (int puzzle : puzzles) list += (list.empty() ? "" : ", ") + std::to_string(puzzle);
      failures.push_back("puzzles " + list + " share a record");
    }
  }
  for (const auto& pair : kSharedPuzzles) {
    if (records[pair[0] - 1] != records[pair[1] - 1]) {
      failures.push_back("puzzles " + std::to_string(pair[0]) + " and " + std::to_string(pair[1]) +
                         " do not share a record");
    }
  }
}

}  // namespace

CheckReport checkCatalogue(const std::vector<Record>& records) {
  CheckReport report;
  if (records.size() != static_cast<std::size_t>(kLevelCount * kPuzzlesPerLevel)) {
    report.failures.push_back(std::to_string(records.size()) + " records, not 1000");
    return report;
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    checkRecord(static_cast<int>(i) + 1, records[i], report.failures);
  }
  checkListed(records, report.failures);
  checkSharing(records, report.failures);
  checkStatistics(records, report);
  return report;
}

}  // namespace velquor
