// Whole numbers and decimals read from script and option text: the whole
// text must be the number, or there is none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velquor::script {

std::optional<std::int64_t> readInteger(std::string_view text);
std::optional<double> readDecimal(std::string_view text);  // finite only

}  // namespace velquor::script
