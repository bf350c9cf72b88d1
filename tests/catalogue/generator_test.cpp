#include "tools/catalogue/generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tools/catalogue/catalogue_check.h"
#include "tools/catalogue/compiled_catalogue.h"
#include "tools/catalogue/table_source.h"

namespace velquor {
namespace {

// The committed table is the committed seed's, and the game unpacks it to exactly those records.
TEST(Generator, CommittedSeedReproducesTheCommittedTable) {
  std::ifstream file(std::string(VELQUOR_SOURCE_DIR) + "/board/catalogue_records.cpp", std::ios::binary);
  std::stringstream committed;
  committed << file.rdbuf();
  ASSERT_FALSE(committed.str().empty());
  const std::vector<Record> records = generateCatalogue(kCommittedSeed);
  EXPECT_TRUE(tableSource(records, kCommittedSeed) == committed.str());
  EXPECT_EQ(compiledCatalogue(), records);
}

// Not only the committed seed: any seed gives a catalogue with every property.
TEST(Generator, AnotherSeedGivesAnotherSoundCatalogue) {
  const std::vector<Record> records = generateCatalogue(kCommittedSeed + 1);
  const CheckReport report = checkCatalogue(records);
  EXPECT_EQ(report.failures, std::vector<std::string>{});
  EXPECT_NE(records, compiledCatalogue());
}

}  // namespace
}  // namespace velquor
