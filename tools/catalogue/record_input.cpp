/*
 * Turns text into integers token by token, stopping at the first token that fails, and then lets
 * `pairProblem` judge the whole list. After a failed token, the values read before it stay in the
 * result.
 */
#include "tools/catalogue/record_input.h"

#include <charconv>

namespace velquor {
namespace {

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

ParsedRecord parseRecord(std::string_view text) {
  ParsedRecord parsed;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (isSeparator(text[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    const std::string_view token = text.substr(pos, end - pos);
    std::int32_t value = 0;
    const auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc::result_out_of_range) {
      parsed.problem = "number out of range: " + std::string(token);
      return parsed;
    }
    // `from_chars` stops at the first character it can't use, so `12x` reads 12 but leaves `last`
    // short of the token's end.
    if (error != std::errc() || last != token.data() + token.size()) {
      parsed.problem = "not a number: \"" + std::string(token) + "\"";
      return parsed;
    }
    parsed.values.push_back(value);
    pos = end;
  }
  parsed.problem = pairProblem(parsed.values);
  return parsed;
}

}  // namespace velquor
