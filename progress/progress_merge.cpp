#include "progress/progress_merge.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <vector>

#include "board/catalogue.h"
#include "progress/finished_list.h"
#include "progress/kept_boards.h"
#include "progress/levels.h"
#include "progress/move_history.h"
#include "progress/progress_keys.h"

namespace velquor {

using platform::StoreLookup;
using platform::StoreValues;

namespace {

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isFinishedKey(std::string_view key) {
  constexpr std::string_view kEntry = "UitgespeeldeSpellen";
  return key == keys::kAantalUitgespeeld || (key.starts_with(kEntry) && isDigits(key.substr(kEntry.size())));
}

// The level whose to-play count or entry `key` is, or 0.
int toPlayLevel(std::string_view key) {
  // Dropping the final index digit of entry 0 gives the level's prefix, so any all-digit ending
  // matches.
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string entry = keys::speellijstW(level, 0);
    const std::string_view prefix = std::string_view(entry).substr(0, entry.size() - 1);
    if (key == keys::speellijstG(level) || (key.starts_with(prefix) && isDigits(key.substr(prefix.size()))))
      return level;
  }
  return 0;
}

// The puzzle whose kept board `key` is a value of, or 0.
int boardPuzzle(std::string_view key) {
  constexpr std::string_view kBoard = "Bord";
  if (!key.starts_with(kBoard)) return 0;
  key.remove_prefix(kBoard.size());
  const std::size_t separator = key.find('_');
  if (separator == std::string_view::npos || !isDigits(key.substr(0, separator))) return 0;
  const std::string_view value = key.substr(separator + 1);
  if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kKeptValues) return 0;
  const std::string_view number = key.substr(0, separator);
  if (number.size() > 4 || number[0] == '0') return 0;
  // Not std::stoi: its failure path would bring the printf family into the web game.
  int puzzle = 0;
  std::from_chars(number.data(), number.data() + number.size(), puzzle);
  return puzzle;
}

// Every key of the steps that can be undone.
std::vector<std::string> historyKeys() {
  std::vector<std::string> all{keys::kZetSpel, keys::kZetAantal, keys::kZetBegin};
  for (int i = 0; i < kKeptValues; ++i) all.push_back(keys::zetBasis(i));
  for (int k = 0; k < kStepValues; ++k) all.push_back(keys::zetten(k));
  return all;
}

bool isHistoryKey(std::string_view key) {
  static const std::vector<std::string> all = historyKeys();
  return std::find(all.begin(), all.end(), key) != all.end();
}

// `group` as this copy holds them, whole: a missing key counts as 0.
void writeWhole(const std::vector<std::string>& group, const StoreLookup& mine, const StoreLookup& saved,
                StoreValues& writes) {
  for (const std::string& key : group) {
    const std::int32_t value = mine(key).value_or(0);
    if (saved(key).value_or(0) != value) writes[key] = value;
  }
}

void writeIfChanged(StoreValues& writes, const StoreLookup& saved, const std::string& key,
                    std::int32_t value) {
  if (saved(key) != value) writes[key] = value;
}

// How many finished entries `lookup` holds. A count that is missing or
// negative (another tab may write anything) is no count: the entries
// present from the first on are, so that it never empties the list.
std::int32_t finishedCountIn(const StoreLookup& lookup) {
  const auto count = lookup(keys::kAantalUitgespeeld);
  if (count && *count >= 0) return std::min(*count, keys::kMaxFinished);
  std::int32_t present = 0;
  while (present < keys::kMaxFinished && lookup(keys::uitgespeeldeSpellen(present))) ++present;
  return present;
}

// The file's list with this copy's finished puzzles added that it lacks.
void mergeFinished(const StoreLookup& mine, const StoreLookup& saved, StoreValues& writes) {
  std::vector<std::int32_t> list;
  const std::int32_t savedCount = finishedCountIn(saved);
  for (std::int32_t i = 0; i < savedCount; ++i)
    list.push_back(saved(keys::uitgespeeldeSpellen(i)).value_or(0));
  std::set<std::int32_t> listed(list.begin(), list.end());
  bool added = false;
  const std::int32_t myCount = finishedCountIn(mine);
  for (std::int32_t i = 0; i < myCount; ++i) {
    const std::int32_t puzzle = mine(keys::uitgespeeldeSpellen(i)).value_or(0);
    if (puzzle < 1 || puzzle > kPuzzleCount || listed.contains(puzzle)) continue;
    if (const auto slot = addFinished(list, puzzle)) {
      listed.insert(puzzle);
      added = true;
      writes[keys::uitgespeeldeSpellen(static_cast<int>(*slot))] = puzzle;
    }
  }
  if (added) writeIfChanged(writes, saved, keys::kAantalUitgespeeld, static_cast<std::int32_t>(list.size()));
}

// Level `level`'s to-play count and entries as this copy holds them.
void writeToPlay(int level, const StoreLookup& mine, const StoreLookup& saved, StoreValues& writes) {
  const std::string countKey = keys::speellijstG(level);
  const std::int32_t count = mine(countKey).value_or(0);
  writeIfChanged(writes, saved, countKey, count);
  for (int j = 0; j < std::clamp(count, 0, keys::kMaxToPlay); ++j) {
    const std::string key = keys::speellijstW(level, j);
    if (const auto entry = mine(key)) writeIfChanged(writes, saved, key, *entry);
  }
}

}  // namespace

StoreValues mergeProgress(const StoreValues& changed, const StoreLookup& mine, const StoreLookup& saved) {
  StoreValues writes;
  bool finished = false;
  std::set<int> levels;
  std::set<int> boards;
  bool history = false;
  for (const auto& [key, value] : changed) {
    if (isFinishedKey(key))
      finished = true;
    else if (const int level = toPlayLevel(key))
      levels.insert(level);
    else if (const int puzzle = boardPuzzle(key))
      boards.insert(puzzle);
    else if (isHistoryKey(key))
      history = true;
    else
      writes[key] = value;
  }
  if (finished) mergeFinished(mine, saved, writes);
  for (const int level : levels) writeToPlay(level, mine, saved, writes);
  for (const int puzzle : boards) {
    std::vector<std::string> group;
    for (int v = 0; v < kKeptValues; ++v) group.push_back(keys::bord(puzzle, v));
    writeWhole(group, mine, saved, writes);
  }
  if (history) writeWhole(historyKeys(), mine, saved, writes);

  return writes;
}

}  // namespace velquor
