/*
 * Feeds text to parseRecord and flat lists of cube and colour numbers to formProblems, and
 * compares the answers word for word, so the wording of the messages is fixed here too. Parsing
 * answers with one problem string, empty on success; formProblems answers with a list, since a
 * record that parses can still have the wrong size, order or colours.
 */
#include "tools/catalogue/record_form.h"

#include <gtest/gtest.h>

#include "test_records.h"
#include "tools/catalogue/record_input.h"

namespace velquor {
namespace {

struct InputCase {
  const char* text;
  const char* problem;
};

TEST(RecordInput, NamesWhatIsWrong) {
  const InputCase cases[] = {
      {"1, 2, 3", "odd number of integers (3): a record is pairs of cube number and colour"},
      {"57 1", "cube number 57 is outside 1..56"},
      {"0, 1", "cube number 0 is outside 1..56"},
      {"3 5", "colour 5 of cube 3 is outside 1..4"},
      {"3 0", "colour 0 of cube 3 is outside 1..4"},
      {"3 1, 9 2, 3 2", "cube 3 is given twice"},
      {"3, x", "not a number: \"x\""},
      {"3, 1.5", "not a number: \"1.5\""},
      {"99999999999 1", "number out of range: 99999999999"},
  };
  for (const InputCase& c : cases) EXPECT_EQ(parseRecord(c.text).problem, c.problem) << c.text;
}

TEST(RecordInput, AcceptsCommasAndWhitespaceInAnyMix) {
  const ParsedRecord parsed = parseRecord(" 3,4,, 5\t2\r\n 7 ,1\n");
  EXPECT_EQ(parsed.problem, "");
  EXPECT_EQ(parsed.values, (Record{3, 4, 5, 2, 7, 1}));
  // Empty text is a valid parse with no values; its lack of givens is no parse problem.
  EXPECT_EQ(parseRecord("").values, Record{});
  EXPECT_EQ(parseRecord("").problem, "");
}

TEST(RecordForm, ListedRecordsAreWellFormed) {
  for (const test::KnownRecord& known : test::kListed) {
    EXPECT_EQ(formProblems(known.record), std::vector<std::string>{}) << "puzzle " << known.puzzle;
  }
}

TEST(RecordForm, NamesEveryBrokenProperty) {
  struct Case {
    Record record;
    std::vector<std::string> problems;
  };
  // The whole list must match, so a case also shows what goes unreported: three integers give only
  // the odd-count message, although three is below 12 as well.
  const Case cases[] = {
      {{1, 1, 6, 2, 11, 3, 16, 4, 17, 1}, {"10 integers, not 12 to 34"}},
      {{1, 1, 6, 2, 11, 3, 16, 4, 20, 1, 17, 2}, {"cube 17 follows cube 20: not ascending"}},
      {{1, 1, 3, 1, 11, 3, 16, 4, 17, 1, 20, 2}, {"line 2 holds colour 1 twice"}},
      {{1, 1, 2}, {"odd number of integers (3): a record is pairs of cube number and colour"}},
  };
  for (const Case& c : cases) EXPECT_EQ(formProblems(c.record), c.problems);
}

TEST(RecordForm, ColoursGiven) {
  // One bit per colour: three bits set mean that one of the four colours is missing among the
  // givens.
  EXPECT_EQ(coloursGiven(test::listed(1000)), 0b0111u);
  EXPECT_EQ(coloursGiven(test::listed(251)), 0b1111u);
}

}  // namespace
}  // namespace velquor
