// velquor-catalogue: prints, checks and regenerates the puzzle catalogue, and solves
// and grades a single record.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "app/version.h"
#include "tools/catalogue/commands.h"
#include "tools/catalogue/generator.h"

namespace {

// The default seed is inserted from kCommittedSeed, so the help text follows the constant.
std::string usage() {
  return R"(usage: velquor-catalogue COMMAND
  --help    show this text
  --version show the version
  print     write every record, one line per puzzle: "N: a, b, c, ..."
  check     verify every property and statistic of the compiled catalogue;
            exit 0 only when all hold
  solve     read a record (integers separated by commas and/or whitespace) on
            standard input; print its solution count, one solution and its grade
  generate [--seed N] [--output PATH]
            write the record table source (board/catalogue_records.cpp) to PATH,
            or to standard output; N defaults to the committed seed, )" +
         std::to_string(velquor::kCommittedSeed) +
         "\nexit status: 0 done, 1 check failed or output not written, 2 bad command line or input\n";
}

// Writes to standard error, which keeps messages out of redirected output, and returns the status
// so that callers can report and leave in one statement.
int usageError(const std::string& problem) {
  std::cerr << "velquor-catalogue: " << problem << '\n' << usage();
  return velquor::kExitUsage;
}

// Reads option and value pairs starting after the command name. A repeated option overrides the
// earlier one, and with no options the committed seed goes to standard output.
int generate(int argc, char** argv) {
  std::uint64_t seed = velquor::kCommittedSeed;
  std::string output;
  for (int i = 2; i < argc; i += 2) {
    const std::string option = argv[i];
    // Tested before the option's name, so an unknown option in last place is reported as lacking a
    // value.
    if (i + 1 >= argc) return usageError(option + " needs a value");
    const char* value = argv[i + 1];
    if (option == "--seed") {
      const char* end = value + std::strlen(value);
      const auto [last, error] = std::from_chars(value, end, seed);
      // Both tests are needed: `error` catches an empty value, a minus sign or a number too large
      // for 64 bits, while `last != end` catches trailing text, as in "12x", where parsing stops
      // after 12.
      if (error != std::errc() || last != end) {
        return usageError("seed is not a number: " + std::string(value));
      }
    } else if (option == "--output") {
      // An empty path acts like a missing option: generateTable then writes to standard output.
      output = value;
    } else {
      return usageError("unknown option " + option);
    }
  }
  return velquor::generateTable(seed, output, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usageError("no command");
  const std::string command = argv[1];
  if (command == "--help" || command == "help") {
    std::cout << usage();
    return velquor::kExitOk;
  }
  if (command == "--version") {
    std::cout << velquor::versionLine("velquor-catalogue");
    return velquor::kExitOk;
  }
  // Must come before the argument count test below, since generate takes options of its own.
  if (command == "generate") return generate(argc, argv);
  // Runs before the command is recognised, so an unknown command followed by arguments gets this
  // message.
  if (argc > 2) return usageError(command + " takes no arguments");
  if (command == "print") return velquor::printCatalogue(std::cout);
  if (command == "check") return velquor::checkCompiledCatalogue(std::cout);
  if (command == "solve") return velquor::solveInput(std::cin, std::cout, std::cerr);
  return usageError("unknown command " + command);
}
