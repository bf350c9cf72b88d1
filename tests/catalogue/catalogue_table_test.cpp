// The compiled table, over all 1000 puzzles, on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "board/catalogue.h"
#include "test_records.h"
#include "tools/catalogue/catalogue_check.h"
#include "tools/catalogue/compiled_catalogue.h"

namespace velquor {
namespace {

TEST(CatalogueTable, CarriesTheListedRecordsAtTheirNumbers) {
  for (const test::KnownRecord& known : test::kListed) {
    const std::span<const std::int32_t> record = catalogueRecord(known.puzzle);
    // The span is copied into a vector because std::span has no equality operator.
    EXPECT_EQ(test::Values(record.begin(), record.end()), known.record) << "puzzle " << known.puzzle;
  }
}

TEST(CatalogueTable, HasNoRecordOutsideOneToAThousand) {
  // Both ends of the int range are tried next to the near misses 0 and 1001; a number without a
  // record gives an empty span.
  for (int number : {INT_MIN, -1, 0, 1001, INT_MAX}) EXPECT_TRUE(catalogueRecord(number).empty()) << number;
  EXPECT_FALSE(catalogueRecord(1000).empty());
}

TEST(CatalogueTable, StoresASharedRecordOnce) {
  for (auto [a, b] : {std::pair{11, 87}, {272, 526}, {668, 675}}) {
    // Comparing addresses shows that both numbers use the same storage; equal contents alone would
    // also pass for two copies.
    EXPECT_EQ(catalogueRecord(a).data(), catalogueRecord(b).data()) << a << " and " << b;
    EXPECT_EQ(catalogueRecord(a).size(), catalogueRecord(b).size());
  }
  // Guards against a lookup that returns one address for every number.
  EXPECT_NE(catalogueRecord(11).data(), catalogueRecord(12).data());
}

TEST(CatalogueTable, HoldsEveryPropertyAndStatistic) {
  const CheckReport report = checkCatalogue(compiledCatalogue());
  // Comparing with an empty list, instead of testing for emptiness, makes a failed run print the
  // reported lines.
  EXPECT_EQ(report.failures, std::vector<std::string>{});
}

// The check itself must catch a broken table, each break with its own line.
TEST(CatalogueCheck, ReportsEachKindOfBreak) {
  // One way to damage the table, with the exact line the check must then report.
  struct Case {
    const char* expected;
    std::function<void(std::vector<Record>&)> breakIt;
  };
  // Records are indexed from 0, so r[0] is puzzle 1 and r[46] is puzzle 47. Most breaks copy one
  // puzzle's record over another's. The last one gives all puzzles from 751 on the 16 givens of
  // puzzle 1, hence the mean of 16.00.
  const Case cases[] = {
      {"puzzle 1 differs from its listed record", [](auto& r) { r[0][1] = 1; }},
      {"puzzle 2: line 2 holds colour 3 twice",
       [](auto& r) { r[1] = {2, 3, 3, 3, 8, 3, 11, 4, 12, 1, 16, 2}; }},
      {"puzzle 3: several solutions, one expected", [](auto& r) { r[2] = r[46]; }},
      {"puzzle 47: one solution, several expected", [](auto& r) { r[46] = r[45]; }},
      {"puzzles 46, 47 share a record", [](auto& r) { r[46] = r[45]; }},
      {"puzzles 11 and 87 do not share a record", [](auto& r) { r[86] = r[85]; }},
      {"puzzle 2: grade \"hidden single, 12 passes\" does not fit EASY", [](auto& r) { r[1] = r[250]; }},
      {"puzzle 252: grade \"naked single, 5 passes\" does not fit MEDIUM", [](auto& r) { r[251] = r[0]; }},
      {"puzzle 253: 12 givens could go", [](auto& r) { r[252] = r[0]; }},
      {"EVIL: mean givens 16.00, not about 8.1", [](auto& r) { std::fill(r.begin() + 750, r.end(), r[0]); }},
  };
  for (const Case& c : cases) {
    std::vector<Record> records = compiledCatalogue();
    c.breakIt(records);
    const std::vector<std::string> failures = checkCatalogue(records).failures;
    // Searches for the line and does not compare the whole list, as one break can cause several
    // failures. Copying puzzle 46 over 47 both changes the number of solutions and makes the two
    // share a record.
    EXPECT_NE(std::find(failures.begin(), failures.end(), c.expected), failures.end())
        << c.expected << "\namong:\n"
        << ::testing::PrintToString(failures);
  }
}

}  // namespace
}  // namespace velquor
