/*
 * Runs the print, check, solve and generate commands and turns each outcome into an exit status.
 * Printing and checking start from the compiled records; solving parses its input before the
 * solver and the grader see it; generating turns a seed into table source. Results go to the
 * caller's `out`, while malformed input and an unwritable file are reported on `err`.
 */
#include "tools/catalogue/commands.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "tools/catalogue/catalogue_check.h"
#include "tools/catalogue/compiled_catalogue.h"
#include "tools/catalogue/generator.h"
#include "tools/catalogue/grader.h"
#include "tools/catalogue/record_input.h"
#include "tools/catalogue/solver.h"
#include "tools/catalogue/table_source.h"

namespace velquor {
namespace {

// The cast makes 8-bit element types print as numbers, where a stream would write them as
// characters. An empty list writes nothing.
template <typename Values>
void writeList(std::ostream& out, const Values& values) {
  const char* separator = "";
  for (const auto& value : values) {
    out << separator << static_cast<int>(value);
    separator = ", ";
  }
}

// Flushes before testing the stream, so that a write error still hidden by buffering also ends in
// kExitFailed.
int finish(std::ostream& out) { return out.flush() ? kExitOk : kExitFailed; }

}  // namespace

int printCatalogue(std::ostream& out) {
  const std::vector<Record> records = compiledCatalogue();
  for (std::size_t i = 0; i < records.size(); ++i) {
    out << i + 1 << ": ";
    writeList(out, records[i]);
    out << '\n';
  }
  return finish(out);
}

int checkCompiledCatalogue(std::ostream& out) {
  const CheckReport report = checkCatalogue(compiledCatalogue());
  for (const std::string& line : report.figures) out << line << '\n';
  for (const std::string& line : report.failures) out << "FAIL " << line << '\n';
  if (report.failures.empty()) {
    out << "all properties hold\n";
  } else {
    out << report.failures.size() << " failures\n";
  }
  return report.failures.empty() && out.flush() ? kExitOk : kExitFailed;
}

int solveInput(std::istream& in, std::ostream& out, std::ostream& err) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const ParsedRecord parsed = parseRecord(text);
  // The grader requires a well-formed record, so a parse problem must return before any solving.
  if (!parsed.problem.empty()) {
    err << "velquor-catalogue solve: " << parsed.problem << '\n';
    return kExitUsage;
  }
  const SolveResult result = solveRecord(parsed.values);
  out << "solutions: " << (result.solutions < 2 ? std::to_string(result.solutions) : "2 or more") << '\n';
  if (result.solutions > 0) {
    out << "solution (colours of cubes 1 to 56): ";
    // Entry 0 is skipped because cubes are numbered from 1.
    writeList(out, std::span(result.first).subspan(1));
    out << '\n';
  }
  out << "grade: " << describeGrade(gradeRecord(parsed.values)) << '\n';
  return finish(out);
}

int generateTable(std::uint64_t seed, const std::string& outputPath, std::ostream& out, std::ostream& err) {
  const std::string source = tableSource(generateCatalogue(seed), seed);
  if (outputPath.empty()) {
    out << source;
    return finish(out);
  }
  std::ofstream file(outputPath, std::ios::binary);
  // A file that could not be opened fails the insertion too, so this one test covers opening,
  // writing and flushing.
  if (!(file << source) || !file.flush()) {
    err << "velquor-catalogue generate: cannot write " << outputPath << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace velquor
