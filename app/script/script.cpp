/*
 * Turns script lines into commands that are ready to run. A line is trimmed, split into words and
 * matched to a definition by its first word; the kind letters of that definition then decide how
 * each argument is read. The first problem throws Malformed with the line number and text.
 * ScriptReader handles one command per call, and readScript repeats that to the end of the stream.
 */
#include "app/script/script.h"

#include <cmath>
#include <limits>

#include "app/script/command_table.h"
#include "app/script/failure.h"
#include "app/script/numbers.h"

namespace velquor::script {

namespace {
// Bounds that keep a number meaningful: a wait of more than a day of virtual
// time, or a point a billion pixels away, is a mistake in the script.
constexpr double kLongestWait = 86400;
constexpr double kFarthestPixel = 1e9;

// The text is a view, so the line must outlive the token. The offset lets an argument run on from
// here to the end of the line.
struct Token {
  std::string_view text;
  std::size_t offset;  // where it begins in the line
};

// The carriage return counts as space, so lines ending in CR LF read like those ending in LF.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<Token> split(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    tokens.push_back({line.substr(begin, i - begin), begin});
  }
  return tokens;
}

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
  while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
  return line;
}

// Reads one argument of `kind` into `command`; the reason when it is no such argument.
std::optional<std::string> readArgument(char kind, std::string_view text, Command& command) {
  // The kind letters are w for a word, t for text, j for JSON, n for a number, s for seconds, c
  // for a whole number from 0 and p for one from 1; any other letter takes a 32-bit whole number.
  if (kind == 'w') {
    command.words.emplace_back(text);
    return std::nullopt;
  }
  if (kind == 't') {
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A backslash followed by n becomes one line break and both characters are consumed; a
      // backslash at the very end stays as it is.
      const bool lineBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
      words += lineBreak ? '\n' : text[i];
      i += lineBreak ? 1 : 0;
    }
    command.words.push_back(std::move(words));
    return std::nullopt;
  }
  if (kind == 'j') {
    // The false turns parse exceptions off, so bad JSON comes back as a discarded value, tested
    // next.
    command.value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (command.value.is_discarded()) return "not a JSON value: " + std::string(text);
    return std::nullopt;
  }
  if (kind == 'n' || kind == 's') {
    const auto number = readDecimal(text);
    if (!number) return "not a number: " + std::string(text);
    if (kind == 's' && *number < 0) return "not 0 or more: " + std::string(text);
    if (kind == 's' && *number > kLongestWait)
      return "more seconds than a script may wait: " + std::string(text);
    if (std::abs(*number) > kFarthestPixel) return "too far off the screen: " + std::string(text);
    command.numbers.push_back(*number);
    return std::nullopt;
  }
  const auto whole = readInteger(text);
  if (!whole || *whole < std::numeric_limits<std::int32_t>::min() ||
      *whole > std::numeric_limits<std::int32_t>::max())
    return "not a whole number: " + std::string(text);
  if (kind == 'c' && *whole < 0) return "not 0 or more: " + std::string(text);
  if (kind == 'p' && *whole < 1) return "not 1 or more: " + std::string(text);
  command.numbers.push_back(static_cast<double>(*whole));
  return std::nullopt;
}

Command readCommand(int lineNumber, std::string_view line) {
  const std::vector<Token> tokens = split(line);
  // The line must hold at least one word, which next() ensures by skipping blank ones. The command
  // is filled before the lookup result is tested because the error message quotes its text.
  Command command{lineNumber, std::string(line), findCommand(tokens.front().text), {}, {}, {}};
  auto malformed = [&](const std::string& why) {
    return Malformed("line " + std::to_string(lineNumber) + ": " + command.text + ": " + why);
  };
  if (!command.definition) throw malformed("no such command");
  const CommandDefinition& definition = *command.definition;

  const std::size_t given = tokens.size() - 1;
  const bool restOfLine = definition.required.ends_with('j') || definition.required.ends_with('t');
  const std::size_t needed = definition.required.size();
  // Optional arguments come all together or not at all: with 1 required and 2 optional, 1 or 3 fit
  // and 2 do not. A command ending in JSON or text may have more words, as its last argument can
  // hold spaces.
  const bool countFits = restOfLine ? given >= needed
                                    : given == needed || (!definition.optional.empty() &&
                                                          given == needed + definition.optional.size());
  if (!countFits && definition.arguments.empty()) throw malformed("takes no arguments");
  if (!countFits)
    throw malformed("wrong number of arguments (" + std::string(definition.name) + " " +
                    std::string(definition.arguments) + ")");

  const std::string kinds = std::string(definition.required) + std::string(definition.optional);
  for (std::size_t k = 0; k < kinds.size() && k < given; ++k) {
    const Token& token = tokens[k + 1];
    const bool rest = kinds[k] == 'j' || kinds[k] == 't';
    // With kinds "wj" and the arguments a [1, 2] there are three words, but the second argument
    // begins at the bracket and runs to the end of the line, so the JSON read is [1, 2].
    const std::string_view text = rest ? line.substr(token.offset) : token.text;
    if (const auto why = readArgument(kinds[k], text, command)) throw malformed(*why);
  }
  return command;
}
}  // namespace

std::optional<Command> ScriptReader::next() {
  std::string raw;
  while (std::getline(in_, raw)) {
    // Blank and comment lines count too, so messages give the line's place in the input.
    ++lineNumber_;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    return readCommand(lineNumber_, line);
  }
  return std::nullopt;
}

std::vector<Command> readScript(std::istream& in) {
  // A bad line throws out of the loop, so the caller gets all the commands or none.
  std::vector<Command> commands;
  ScriptReader reader(in);
  while (auto command = reader.next()) commands.push_back(std::move(*command));
  return commands;
}

}  // namespace velquor::script
