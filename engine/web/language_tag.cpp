/*
 * Cuts a tag at its first separator and lowers the letters by ASCII arithmetic, whatever the
 * locale.
 */
#include "engine/web/language_tag.h"

namespace velquor::engine {

std::string twoLetterLanguage(std::string_view tag) {
  // Without a separator, npos makes substr take the whole tag.
  const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
  if (language.size() != 2) return {};
  std::string code;
  for (const char c : language) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower < 'a' || lower > 'z') return {};
    code += lower;
  }
  return code;
}

}  // namespace velquor::engine
