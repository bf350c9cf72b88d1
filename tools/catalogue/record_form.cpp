/*
 * Checks lists of integers as cube and colour pairs, at two levels of strictness. The basic check
 * stops at the first problem it meets. The full check runs the basic one first and goes on only
 * when that passes, because its later steps use cube numbers as array indexes and colours as shift
 * counts; from there it gathers problems instead of stopping.
 */
#include "tools/catalogue/record_form.h"

#include <array>

#include "play/cube_table.h"
#include "tools/catalogue/candidate_grid.h"

namespace velquor {
namespace {

// Lengths count integers, not pairs, so these bounds mean 6 to 17 givens.
constexpr std::size_t kMinLength = 12;
constexpr std::size_t kMaxLength = 34;

}  // namespace

std::string pairProblem(std::span<const std::int32_t> values) {
  if (values.size() % 2 != 0) {
    return "odd number of integers (" + std::to_string(values.size()) +
           "): a record is pairs of cube number and colour";
  }
  std::array<bool, kCubeCount + 1> seen{};
  for (std::size_t i = 0; i < values.size(); i += 2) {
    const std::int32_t cube = values[i], colour = values[i + 1];
    if (cube < 1 || cube > kCubeCount) {
      return "cube number " + std::to_string(cube) + " is outside 1..56";
    }
    if (colour < 1 || colour > kColourCount) {
      return "colour " + std::to_string(colour) + " of cube " + std::to_string(cube) + " is outside 1..4";
    }
    if (seen[cube]) return "cube " + std::to_string(cube) + " is given twice";
    seen[cube] = true;
  }
  return {};
}

std::vector<std::string> formProblems(std::span<const std::int32_t> record) {
  if (std::string problem = pairProblem(record); !problem.empty()) return {problem};
  std::vector<std::string> problems;
  if (record.size() < kMinLength || record.size() > kMaxLength) {
    problems.push_back(std::to_string(record.size()) + " integers, not 12 to 34");
  }
  Colouring given{};
  for (std::size_t i = 0; i < record.size(); i += 2) {
    if (i > 0 && record[i] <= record[i - 2]) {
      problems.push_back("cube " + std::to_string(record[i]) + " follows cube " +
                         std::to_string(record[i - 2]) + ": not ascending");
    }
    given[record[i]] = static_cast<std::int8_t>(record[i + 1]);
  }
  for (int line = 0; line < kLineCount; ++line) {
    unsigned seen = 0;
    for (int cube : kLines[line]) {
      // Zero in `given` marks a cube without a given and yields no bit, so two such cubes never
      // clash. Colour 3 yields 8, and a second 3 in the line meets that bit.
      const unsigned bit = given[cube] ? 1u << given[cube] : 0;
      if (seen & bit) {
        problems.push_back("line " + std::to_string(line + 1) + " holds colour " +
                           std::to_string(given[cube]) + " twice");
      }
      seen |= bit;
    }
  }
  return problems;
}

unsigned coloursGiven(std::span<const std::int32_t> record) {
  unsigned colours = 0;
  // Colours sit at the odd indexes, after their cube numbers.
  for (std::size_t i = 1; i < record.size(); i += 2) colours |= colourBit(record[i]);
  return colours;
}

}  // namespace velquor
