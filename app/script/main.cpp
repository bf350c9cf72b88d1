// velquor-script: the game on the headless backend, driven by a script and a
// virtual clock. Exit status 0 when the script ran to its end, 1 when a
// command failed, 2 for a malformed script or option. Only `dump` writes to
// standard output; diagnostics go to standard error.
#include <fstream>
#include <iostream>
#include <memory>

#include "app/driver/headless_game.h"
#include "app/script/command_table.h"
#include "app/script/failure.h"
#include "app/script/options.h"
#include "app/script/script.h"
#include "app/version.h"

namespace {
using namespace velquor::script;
namespace driver = velquor::driver;

std::vector<Command> readScriptOf(const Options& options) {
  if (!options.scriptPath) return readScript(std::cin);
  std::ifstream file(*options.scriptPath);
  if (!file) throw Malformed("cannot read the script " + *options.scriptPath);
  return readScript(file);
}

std::unique_ptr<driver::HeadlessGame> openGame(const Options& options) {
  try {
    return std::make_unique<driver::HeadlessGame>(options);
  } catch (const driver::Refused& refusal) {
    throw Malformed("--store " + options.storePath.value_or("") + ": " + refusal.what());
  }
}

// A command that fails or whose expectation does not hold, named by its line.
void run(driver::HeadlessGame& game, const Command& command) {
  const auto failed = [&command](const std::exception& why) {
    return CommandFailed("line " + std::to_string(command.line) + ": " + command.text + ": " + why.what());
  };
  try {
    command.definition->run(game, command, std::cout);
  } catch (const CommandFailed& failure) {
    throw failed(failure);
  } catch (const driver::Refused& refusal) {
    throw failed(refusal);
  }
}
}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(std::span<const char* const>(argv + 1, argv + argc));
    if (options.version) {
      std::cout << velquor::versionLine("velquor-script");
      return 0;
    }
    const std::vector<Command> script = readScriptOf(options);
    const std::unique_ptr<driver::HeadlessGame> game = openGame(options);
    for (const Command& command : script) run(*game, command);
    return 0;
  } catch (const Malformed& malformed) {
    std::cerr << "velquor-script: " << malformed.what() << '\n';
    return 2;
  } catch (const CommandFailed& failure) {
    std::cerr << "velquor-script: " << failure.what() << '\n';
    return 1;
  }
}
