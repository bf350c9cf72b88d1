// A script: one command a line; blank lines and lines starting with '#' are
// left out. Reading checks every command's name and arguments before any runs.
#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velquor::script {

struct CommandDefinition;

struct Command {
  int line = 0;
  std::string text;  // as written, for messages
  const CommandDefinition* definition = nullptr;
  std::vector<std::string> words;  // word arguments, in order
  std::vector<double> numbers;     // number arguments, in order
  nlohmann::ordered_json value;    // the JSON that ends an expect
};

// Throws Malformed naming the line for an unknown command or a bad argument.
std::vector<Command> readScript(std::istream& in);

}  // namespace velquor::script
