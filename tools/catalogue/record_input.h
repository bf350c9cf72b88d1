// Reads a record typed by a person: integers separated by commas and/or whitespace.
#pragma once

#include <string>
#include <string_view>

#include "tools/catalogue/record_form.h"

namespace velquor {

struct ParsedRecord {
  Record values;
  std::string problem;  // why the text is not a well-formed record; empty when it is
};

ParsedRecord parseRecord(std::string_view text);

}  // namespace velquor
