// Every script command: its name, the arguments it takes and what it does.
//
// Argument kinds, one letter each:
//   w  a word                     i  a whole number (32 bits)
//   c  a whole number, 0 or more  p  a whole number, 1 or more
//   n  a decimal number           s  a decimal number, 0 or more (seconds)
//   j  the rest of the line, as JSON
//   t  the rest of the line, as text; "\n" written in it is a line break
// The optional arguments come all together or not at all.
#pragma once

#include <ostream>
#include <string_view>

namespace velquor::driver {
class HeadlessGame;
}

namespace velquor::script {

struct Command;

struct CommandDefinition {
  std::string_view name;
  std::string_view required;
  std::string_view optional;
  std::string_view arguments;  // for messages: "N [DX DY]"
  void (*run)(driver::HeadlessGame& game, const Command& command, std::ostream& out);
};

// Null for a name that is no command.
const CommandDefinition* findCommand(std::string_view name);

}  // namespace velquor::script
