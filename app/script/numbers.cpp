/*
 * Reads numbers with from_chars, which ignores the locale and skips no leading spaces, and accepts
 * a result only if it used up the text.
 */
#include "app/script/numbers.h"

#include <charconv>
#include <cmath>

namespace velquor::script {

namespace {
template <class T>
std::optional<T> readWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses empty text, values out of range and leftovers: "12a" stops at the a, and "1.5" read as
  // an integer stops at the dot.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::int64_t> readInteger(std::string_view text) { return readWhole<std::int64_t>(text); }

std::optional<double> readDecimal(std::string_view text) {
  const auto value = readWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace velquor::script
