#include "tools/catalogue/table_source.h"

#include <map>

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

}  // namespace

std::string tableSource(const std::vector<Record>& records, std::uint64_t seed) {
  struct Stored {
    std::size_t start;
    std::vector<int> puzzles;
  };
  std::map<Record, Stored> stored;
  std::vector<const Record*> order;  // stored records, by first puzzle
  std::size_t next = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto [it, added] = stored.try_emplace(records[i], Stored{next, {}});
    it->second.puzzles.push_back(static_cast<int>(i) + 1);
    if (added) {
      next += records[i].size();
      order.push_back(&it->first);
    }
  }

  std::string out = "// The puzzle records, written by `velquor-catalogue generate --seed " +
                    std::to_string(seed) +
                    "`.\n"
                    "// Do not edit: change the generator and regenerate.\n"
                    "#include \"board/catalogue_records.h\"\n\n"
                    "namespace velquor::catalogue_table {\n\n"
                    "// clang-format off\n"
                    "const std::int32_t kValues[] = {\n";
  for (const Record* record : order) {
    std::string puzzles;
    for (int puzzle : stored[*record].puzzles) {
      puzzles += (puzzles.empty() ? "" : ", ") + std::to_string(puzzle);
    }
    out += kIndent + "// " + puzzles + "\n";
    std::string line = kIndent;
    for (std::int32_t value : *record) append(out, line, std::to_string(value) + ",");
    out += line + "\n";
  }
  out += "};\n\nconst RecordPlace kPlaces[kPuzzleCount] = {\n";
  std::string line = kIndent;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string start = std::to_string(stored[records[i]].start);
    append(out, line, '{' + start + ", " + std::to_string(records[i].size()) + "},");
  }
  out += line + "\n};\n// clang-format on\n\n}  // namespace velquor::catalogue_table\n";
  return out;
}

}  // namespace velquor
