#include "tools/catalogue/table_source.h"

#include <cstdio>
#include <map>

#include "board/catalogue_records.h"

namespace velquor {
namespace {

constexpr std::size_t kLineWidth = 100;
const std::string kIndent = "    ";

// Appends `item` to the line being built, starting a new line when it would pass the width.
void append(std::string& out, std::string& line, const std::string& item) {
  if (line.size() + 1 + item.size() > kLineWidth) {
    out += line + "\n";
    line = kIndent;
  }
  line += (line.size() > kIndent.size() ? " " : "") + item;
}

// `record` as the bytes board/catalogue_records.h lays out: the cube mask, then the colours.
std::vector<std::uint8_t> packRecord(const Record& record) {
  using namespace catalogue_table;
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) mask |= std::uint64_t{1} << (record[i] - 1);
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < kMaskBytes; ++i) bytes.push_back(static_cast<std::uint8_t>(mask >> (8 * i)));
  const std::size_t given = record.size() / 2;
  bytes.resize(bytes.size() + (given * kColourBits + 7) / 8);
  for (std::size_t k = 0; k < given; ++k) {
    const std::size_t bit = k * kColourBits;
    bytes[kMaskBytes + bit / 8] |= static_cast<std::uint8_t>((record[2 * k + 1] - 1) << (bit % 8));
  }
  return bytes;
}

std::string hexByte(std::uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x,", byte);
  return text;
}

}  // namespace

std::string tableSource(const std::vector<Record>& records, std::uint64_t seed) {
  std::map<Record, std::vector<int>> puzzlesOf;
  for (std::size_t i = 0; i < records.size(); ++i) puzzlesOf[records[i]].push_back(static_cast<int>(i) + 1);

  std::string out = "// The puzzle records, written by `velquor-catalogue generate --seed " +
                    std::to_string(seed) +
                    "`.\n"
                    "// Do not edit: change the generator and regenerate.\n"
                    "#include \"board/catalogue_records.h\"\n\n"
                    "#include <array>\n\n"
                    "namespace velquor::catalogue_table {\n"
                    "namespace {\n\n"
                    "// clang-format off\n"
                    "const std::uint8_t kBytes[] = {\n";
  std::string shared;
  int sharedCount = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::vector<int>& puzzles = puzzlesOf[records[i]];
    const int puzzle = static_cast<int>(i) + 1;
    if (puzzles.front() != puzzle) {
      shared += kIndent + "{" + std::to_string(puzzle) + ", " + std::to_string(puzzles.front()) + "},\n";
      ++sharedCount;
      continue;
    }
    std::string names;
    for (int each : puzzles) names += (names.empty() ? "" : ", ") + std::to_string(each);
    out += kIndent + "// " + names + "\n";
    std::string line = kIndent;
    for (std::uint8_t byte : packRecord(records[i])) append(out, line, hexByte(byte));
    out += line + "\n";
  }
  out += "};\n\nconst std::array<SharedRecord, " + std::to_string(sharedCount) + "> kSharedRecords{{\n" +
         shared +
         "}};\n// clang-format on\n\n"
         "}  // namespace\n\n"
         "const std::span<const std::uint8_t> kPacked{kBytes};\n"
         "const std::span<const SharedRecord> kShared{kSharedRecords};\n\n"
         "}  // namespace velquor::catalogue_table\n";
  return out;
}

}  // namespace velquor
