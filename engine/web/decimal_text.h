// Numbers as text for the page (JSON, CSS lengths), written without the printf
// family, whose formatter would be the largest code the web game downloads.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace velquor::web {

// `value` with `decimals` digits after the point ("-1.250" for -1.25, 3); a value
// that is not finite, which neither JSON nor CSS can hold, is "0".
inline std::string decimalText(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Past 2^63 no integer holds it; such a value is no position or size anyway.
  const double scaled = std::min(std::round(std::fabs(value) * static_cast<double>(scale)), 9.2e18);
  const auto units = static_cast<std::uint64_t>(scaled);
  std::string text = value < 0 && units != 0 ? "-" : "";
  text += std::to_string(units / scale);
  if (decimals > 0) {
    const std::string fraction = std::to_string(units % scale);
    text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

// The hexadecimal digit of `nibble` (0..15).
inline char hexDigit(unsigned nibble) { return "0123456789abcdef"[nibble & 0xF]; }

}  // namespace velquor::web
