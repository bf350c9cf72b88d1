/*
 * Measures the catalogue and compares it with fixed targets, most of them with some slack. Each
 * level is averaged for givens, technique, passes and search nodes and has its spread of givens
 * checked; a further pass over all records counts colours and cubes. The level means are kept
 * until all four are known, because the last check compares levels with each other. Figures are
 * reported whether or not they meet their targets, while misses are added to the failures.
 */
#include "tools/catalogue/catalogue_statistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <map>

#include "tools/catalogue/candidate_grid.h"
#include "tools/catalogue/catalogue_facts.h"
#include "tools/catalogue/grader.h"
#include "tools/catalogue/solver.h"

namespace velquor {
namespace {

// How far "about" may stray from the figures the catalogue is bound to.
constexpr double kMeanSlack = 0.1;
constexpr int kCountSlack = 5;
constexpr int kHalfSlack = 15;
// Both ends of the slack pass: a colour given 2280 or 2520 times is accepted, 2279 times is not.
constexpr int kColourTarget = 2400, kColourSlack = 120;
constexpr int kAllFourTarget = 700, kAllFourSlack = 50;
constexpr int kMinRecordsPerCube = 121;

struct GivensTarget {
  double mean;
  int least, most;                             // givens of every record but the exceptions
  std::vector<std::array<int, 2>> counts;      // {givens, records}, each within kCountSlack
  std::vector<std::array<int, 2>> exceptions;  // {givens, records} exactly, outside least..most
};

// One entry per level, EASY first. EASY needs 62 to 72 records with 15 givens and exactly one with
// 9, which lies outside its range of 12 to 17.
const std::array<GivensTarget, kLevelCount> kGivensTargets{{
    {14.9, 12, 17, {{15, 67}, {16, 67}, {14, 62}}, {{9, 1}}},
    {7.9, 6, 10, {}, {}},
    {7.9, 6, 10, {}, {}},
    {8.1, 6, 10, {}, {}},
}};

// Means over a level: givens of all records, the rest over its one-solution records.
struct LevelMeasures {
  double givens = 0, technique = 0, passes = 0, searchNodes = 0;
};

template <typename... Values>
std::string format(const char* pattern, Values... values) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

LevelMeasures measureLevel(const std::vector<Record>& records, int level) {
  LevelMeasures sums;
  int all = 0, unique = 0;
  // For EVIL the bound is firstPuzzleOf(5) = 1001, one past the last puzzle.
  for (int puzzle = firstPuzzleOf(level); puzzle < firstPuzzleOf(level + 1); ++puzzle) {
    const Record& record = records[puzzle - 1];
    ++all;
    sums.givens += record.size() / 2.0;
    // A cap of 2 is enough to tell one solution from several. Hidden singles are off so that the
    // node count reflects plain search without that technique's help.
    const SolveResult plain = solveRecord(record, {.cap = 2, .hiddenSingles = false});
    if (plain.solutions != 1) continue;
    const Grade grade = gradeRecord(record);
    ++unique;
    // The enumerator's number serves as the rank, so this mean depends on the order in which the
    // techniques are declared.
    sums.technique += static_cast<int>(grade.hardest);
    sums.passes += grade.passes;
    sums.searchNodes += static_cast<double>(plain.nodes);
  }
  // Prevents a division by zero below; the three sums are 0 in that case, and so are their means.
  unique = std::max(unique, 1);  // a level without one-solution records already fails elsewhere
  return {sums.givens / all, sums.technique / unique, sums.passes / unique, sums.searchNodes / unique};
}

void checkGivens(const std::vector<Record>& records, int level, double mean,
                 std::vector<std::string>& failures) {
  const GivensTarget& target = kGivensTargets[level - 1];
  const std::string name = levelName(level);
  std::map<int, int> histogram;
  for (int puzzle = firstPuzzleOf(level); puzzle < firstPuzzleOf(level + 1); ++puzzle) {
    ++histogram[static_cast<int>(records[puzzle - 1].size()) / 2];
  }
  if (std::abs(mean - target.mean) > kMeanSlack) {
    failures.push_back(name + format(": mean givens %.2f, not about %.1f", mean, target.mean));
  }
  // The range applies to numbers of givens that occur, except the excepted ones, which the next
  // loop holds to an exact record count.
  for (const auto& [givens, count] : histogram) {
    bool excepted = false;
    for (const auto& [exceptGivens, exceptCount] : target.exceptions) {
      excepted = excepted || givens == exceptGivens;
    }
    if (!excepted && (givens < target.least || givens > target.most)) {
      failures.push_back(name + format(": %d records with %d givens, outside %d to %d", count, givens,
                                       target.least, target.most));
    }
  }
  for (const auto& [givens, count] : target.exceptions) {
    // Indexing the map yields 0 for a number of givens that no record has, so a missing exception
    // is reported as 0 records.
    if (histogram[givens] != count) {
      failures.push_back(name +
                         format(": %d records with %d givens, not %d", histogram[givens], givens, count));
    }
  }
  for (const auto& [givens, count] : target.counts) {
    if (std::abs(histogram[givens] - count) > kCountSlack) {
      failures.push_back(
          name + format(": %d records with %d givens, not about %d", histogram[givens], givens, count));
    }
  }
  // Half of 250 is 125, so 110 to 140 records pass. EASY is left out because its range starts at
  // 12 givens.
  if (level > 1 && std::abs(histogram[8] - kPuzzlesPerLevel / 2) > kHalfSlack) {
    failures.push_back(name + format(": %d records with 8 givens, not about half", histogram[8]));
  }
}

void checkColoursAndCubes(const std::vector<Record>& records, CheckReport& report) {
  std::vector<std::string>& failures = report.failures;
  std::array<int, kColourCount + 1> colourUses{};
  std::array<int, kCubeCount + 1> cubeUses{};
  int allFour = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    for (std::size_t k = 0; k < record.size(); k += 2) {
      ++cubeUses[record[k]];
      ++colourUses[record[k + 1]];
    }
    const int used = std::popcount(coloursGiven(record));
    allFour += used == kColourCount;
    if (used < 3) {
      failures.push_back(format("puzzle %zu: only %d colours given", i + 1, used));
    }
  }
  for (int colour = 1; colour <= kColourCount; ++colour) {
    if (std::abs(colourUses[colour] - kColourTarget) > kColourSlack) {
      failures.push_back(format("colour %d given %d times, not about 2400", colour, colourUses[colour]));
    }
  }
  if (std::abs(allFour - kAllFourTarget) > kAllFourSlack) {
    failures.push_back(format("%d records use all four colours, not about 700", allFour));
  }
  // The minimum starts at entry 1, since entry 0 belongs to no cube and its count of 0 would win.
  report.figures.push_back(
      format("colours given %d, %d, %d, %d times; %d records with all four; "
             "every cube in at least %d records",
             colourUses[1], colourUses[2], colourUses[3], colourUses[4], allFour,
             *std::min_element(cubeUses.begin() + 1, cubeUses.end())));
  for (int cube = 1; cube <= kCubeCount; ++cube) {
    if (cubeUses[cube] < kMinRecordsPerCube) {
      failures.push_back(format("cube %d given in %d records, fewer than 121", cube, cubeUses[cube]));
    }
  }
}

// Difficulty rises level by level under the grader and under blind search alike.
void checkRising(const std::array<LevelMeasures, kLevelCount>& levels, std::vector<std::string>& failures) {
  for (int level = 2; level <= kLevelCount; ++level) {
    const LevelMeasures& easier = levels[level - 2];
    const LevelMeasures& harder = levels[level - 1];
    const std::string step = std::string(levelName(level - 1)) + " to " + levelName(level);
    // The technique mean may stay equal from one level to the next, but passes and search nodes
    // must strictly rise.
    if (harder.technique < easier.technique) failures.push_back(step + ": techniques get easier");
    if (harder.passes <= easier.passes) failures.push_back(step + ": passes do not rise");
    if (harder.searchNodes <= easier.searchNodes) {
      failures.push_back(step + ": search nodes do not rise");
    }
  }
  // Givens are compared with EASY alone, not step by step: MEDIUM and HARD both aim at a mean of
  // 7.9.
  for (int level = 2; level <= kLevelCount; ++level) {
    if (levels[level - 1].givens >= levels[0].givens) {
      failures.push_back(std::string(levelName(level)) + ": as many givens as EASY");
    }
  }
}

}  // namespace

void checkStatistics(const std::vector<Record>& records, CheckReport& report) {
  // The counts use cubes and colours as array indices, so one record with a pair problem ends the
  // statistics before any figure or failure is added.
  for (const Record& record : records) {
    if (!pairProblem(record).empty()) return;
  }
  std::array<LevelMeasures, kLevelCount> levels;
  for (int level = 1; level <= kLevelCount; ++level) {
    levels[level - 1] = measureLevel(records, level);
    const LevelMeasures& m = levels[level - 1];
    report.figures.push_back(std::string(levelName(level)) +
                             format(": givens %.2f, technique rank %.2f, passes %.2f, "
                                    "search nodes %.2f (means)",
                                    m.givens, m.technique, m.passes, m.searchNodes));
    checkGivens(records, level, m.givens, report.failures);
  }
  checkColoursAndCubes(records, report);
  checkRising(levels, report.failures);
}

}  // namespace velquor
