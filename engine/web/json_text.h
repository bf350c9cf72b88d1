// A JSON string of some text, for what the web backend hands to its page:
// quotes, backslashes and control characters escaped.
#pragma once

#include <string>
#include <string_view>

#include "engine/web/decimal_text.h"

namespace velquor::web {

inline void appendQuoted(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      json += "\\u00";
      json += hexDigit(static_cast<unsigned char>(c) >> 4);
      json += hexDigit(static_cast<unsigned char>(c));
    } else {
      json += c;
    }
  }
  json += '"';
}

}  // namespace velquor::web
