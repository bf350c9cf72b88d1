// The page's numbers and JSON strings, written without the printf family.
#include "engine/web/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/web/json_text.h"

namespace velquor::web {
namespace {

TEST(DecimalText, WritesTheRoundedValueWithItsDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, "0.0"},
      {12.25, 1, "12.3"},
      {-0.04, 1, "0.0"},
      {-0.06, 1, "-0.1"},
      {1920, 0, "1920"},
      {0.7071068, 6, "0.707107"},
      {-3.5e-6, 6, "-0.000004"},
      {123456.5, 6, "123456.500000"},
      {std::nan(""), 6, "0"},
      {std::numeric_limits<double>::infinity(), 1, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(decimalText(c.value, c.decimals), c.text) << c.value;
}

TEST(AppendQuoted, EscapesQuotesBackslashesAndControlCharacters) {
  std::string json;
  appendQuoted(json, "a\"b\\c\n\x1f");
  EXPECT_EQ(json, "\"a\\\"b\\\\c\\u000a\\u001f\"");
}

}  // namespace
}  // namespace velquor::web
