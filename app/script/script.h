// A script: one command a line; blank lines and lines starting with '#' are
// left out. Reading checks every command's name and arguments before any runs.
#pragma once

#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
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

// Reads commands one line at a time, as they arrive (a script on standard
// input runs each line before the next is typed). Throws Malformed naming the
// line for an unknown command or a bad argument.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& in) : in_(in) {}
  // The next command, or nothing at the end of the input.
  std::optional<Command> next();

 private:
  std::istream& in_;
  int lineNumber_ = 0;
};

// The whole script, checked before any command runs.
std::vector<Command> readScript(std::istream& in);

}  // namespace velquor::script
