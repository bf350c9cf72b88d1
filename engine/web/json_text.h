// A JSON string of some text, for what the web backend hands to its page:
// quotes, backslashes and control characters escaped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velquor::web {

inline void appendQuoted(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  json += '"';
}

}  // namespace velquor::web
