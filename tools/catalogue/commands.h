// The commands of velquor-catalogue. Each returns the process's exit status.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace velquor {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // check found failures, or output could not be written
inline constexpr int kExitUsage = 2;   // bad command line or malformed input

// Every compiled record, one line per puzzle: "N: a, b, c, ...".
int printCatalogue(std::ostream& out);

// Every property and statistic of the compiled catalogue.
int checkCompiledCatalogue(std::ostream& out);

// A record read from `in`: its solution count, one solution and its grade.
int solveInput(std::istream& in, std::ostream& out, std::ostream& err);

// The table source for `seed`, to `outputPath` or, when empty, to `out`.
int generateTable(std::uint64_t seed, const std::string& outputPath, std::ostream& out, std::ostream& err);

}  // namespace velquor
