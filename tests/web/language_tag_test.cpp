/*
 * Checks that twoLetterLanguage reduces a language tag to a lower-case two-letter code, or to an
 * empty string when the tag does not begin with a two-letter language part.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/web/host.h"

namespace velquor::web {
namespace {

struct Case {
  const char* tag;
  const char* code;
};

void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.tag << "\" -> \"" << c.code << '"'; }

class TwoLetterLanguage : public ::testing::TestWithParam<Case> {};

TEST_P(TwoLetterLanguage, KeepsOnlyATwoLetterLanguagePart) {
  EXPECT_EQ(twoLetterLanguage(GetParam().tag), GetParam().code);
}

// The last tag is one accented letter in UTF-8, two bytes long, so counting bytes alone would
// wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Tags, TwoLetterLanguage,
                         ::testing::Values(Case{"nl", "nl"}, Case{"nl-BE", "nl"}, Case{"FR-ca", "fr"},
                                           Case{"es_419", "es"}, Case{"zh-Hant-TW", "zh"}, Case{"fil", ""},
                                           Case{"fil-PH", ""}, Case{"C", ""}, Case{"", ""}, Case{"-US", ""},
                                           Case{"e1", ""}, Case{"\xc3\xa9", ""}));

}  // namespace
}  // namespace velquor::web
