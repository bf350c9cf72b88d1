// velquor-script: the game on the headless backend, driven by a script and a
// virtual clock; a script on standard input runs line by line as it comes.
// Exit status 0 when the script ran to its end with every write saved, 1
// when a command failed or the store did not take the last writes, 2 for a
// malformed script or option. Only `dump` writes to
// standard output; diagnostics go to standard error.
#include <filesystem>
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

// A script file is read and checked whole before any of it runs.
std::vector<Command> readScriptFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw Malformed("the script " + path + " is a folder");
  std::ifstream file(path);
  if (!file) throw Malformed("cannot read the script " + path);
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

// The end of the script ends the process: what its frames could not save (a
// file another process held) is saved now, waiting as a quitting game does.
int endOfRun(driver::HeadlessGame& game) {
  if (game.store().saveAtQuit()) return 0;
  std::cerr << "velquor-script: the script ended with writes not saved ("
            << game.store().failure().value_or("the store refused them") << "); they are lost\n";
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(std::span<const char* const>(argv + 1, argv + argc));
    if (options.version) {
      std::cout << velquor::versionLine("velquor-script");
      return 0;
    }
    if (options.scriptPath) {
      const std::vector<Command> script = readScriptFile(*options.scriptPath);
      const std::unique_ptr<driver::HeadlessGame> game = openGame(options);
      for (const Command& command : script) run(*game, command);
      return endOfRun(*game);
    }
    // Standard input runs each line as it arrives, so that a person or a
    // test can drive the game step by step.
    const std::unique_ptr<driver::HeadlessGame> game = openGame(options);
    ScriptReader reader(std::cin);
    while (const auto command = reader.next()) run(*game, *command);
    return endOfRun(*game);
  } catch (const Malformed& malformed) {
    std::cerr << "velquor-script: " << malformed.what() << '\n';
    return 2;
  } catch (const CommandFailed& failure) {
    std::cerr << "velquor-script: " << failure.what() << '\n';
    return 1;
  }
}
