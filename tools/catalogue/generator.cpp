#include "tools/catalogue/generator.h"

#include <set>
#include <stdexcept>
#include <string>

#include "tools/catalogue/level_plan.h"
#include "tools/catalogue/record_balance.h"
#include "tools/catalogue/record_thinning.h"
#include "tools/catalogue/solver.h"

namespace velquor {
namespace {

// Far more than any plan needs; reaching it means the plan asks for the impossible.
constexpr int kMaxCandidates = 2'000'000;

// One record to make, and the puzzles that will carry it.
struct Slot {
  std::vector<int> puzzles;
  Cell cell;
  bool severalSolutions = false;
  Record record;
};

int givenCount(std::span<const std::int32_t> record) { return static_cast<int>(record.size()) / 2; }

// The cells still to be filled, one entry per record.
class CellPool {
 public:
  CellPool() {
    for (int level = 1; level <= kLevelCount; ++level) {
      for (const Cell& cell : levelCells(level)) {
        for (int i = 0; i < cell.records; ++i) entries_[level - 1].push_back({cell.givens, cell.colours, 1});
      }
    }
  }

  // Takes an entry of `level` that a record of `givens` givens and `colours` fits.
  void take(int level, int givens, unsigned colours) {
    takeWhere(level,
              [&](const Cell& e) { return e.givens == givens && matchesColourUse(e.colours, colours); });
  }
  void take(int level, const Cell& cell) {
    takeWhere(level, [&](const Cell& e) { return e.givens == cell.givens && e.colours == cell.colours; });
  }

  std::vector<Cell>& entries(int level) { return entries_[level - 1]; }

 private:
  template <typename Fits>
  void takeWhere(int level, Fits fits) {
    std::vector<Cell>& entries = entries_[level - 1];
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (fits(*it)) {
        entries.erase(it);
        return;
      }
    }
    throw std::logic_error("the level plan has no room in level " + std::to_string(level));
  }

  std::array<std::vector<Cell>, kLevelCount> entries_;
};

// Shared and several-solution records first, then one slot per remaining puzzle,
// its cell drawn at random from what its level has left.
std::vector<Slot> planSlots(engine::Random& prng) {
  CellPool pool;
  std::set<int> planned;
  for (const ListedRecord& listed : kListedRecords) {
    pool.take(levelOfPuzzle(listed.puzzle), givenCount(listed.record), coloursGiven(listed.record));
    planned.insert(listed.puzzle);
  }
  std::vector<Slot> slots;
  auto addSpecial = [&](std::vector<int> puzzles, const Cell& cell, bool several) {
    for (int puzzle : puzzles) {
      pool.take(levelOfPuzzle(puzzle), cell);
      planned.insert(puzzle);
    }
    slots.push_back({std::move(puzzles), cell, several, {}});
  };
  for (std::size_t i = 0; i < kSharedPuzzles.size(); ++i) {
    addSpecial({kSharedPuzzles[i][0], kSharedPuzzles[i][1]}, kSharedCells[i], false);
  }
  for (std::size_t i = 0; i < kSeveralSolutionPuzzles.size(); ++i) {
    addSpecial({kSeveralSolutionPuzzles[i]}, kSeveralSolutionCells[i], true);
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    std::vector<Cell>& cells = pool.entries(level);
    prng.shuffle(cells.begin(), cells.end());
    auto cell = cells.begin();
    for (int puzzle = firstPuzzleOf(level); puzzle < firstPuzzleOf(level + 1); ++puzzle) {
      if (!planned.contains(puzzle)) slots.push_back({{puzzle}, *cell++, false, {}});
    }
  }
  return slots;
}

bool fitsAllLevels(const Slot& slot, const Grade& grade) {
  for (int puzzle : slot.puzzles) {
    if (!fitsLevel(levelOfPuzzle(puzzle), grade)) return false;
  }
  return true;
}

class Filler {
 public:
  explicit Filler(std::uint64_t seed) : prng_(seed) {
    for (const ListedRecord& listed : kListedRecords) accept(listed.record, 1);
  }

  std::vector<Slot> fill() {
    std::vector<Slot> slots = planSlots(prng_);
    for (Slot& slot : slots) {
      if (levelOfPuzzle(slot.puzzles[0]) == 1) fillEasy(slot);
    }
    fillFromMinimalRecords(slots);
    return slots;
  }

 private:
  // EASY records keep many givens: thinned only as far as naked singles still solve them.
  void fillEasy(Slot& slot) {
    const RecordTest nakedSingles = [](std::span<const std::int32_t> r) {
      return gradeRecord(r, Technique::kNakedSingle).outcome == Grade::Outcome::kSolved;
    };
    const int target = slot.cell.givens + slot.severalSolutions;
    for (int tries = 0; slot.record.empty(); ++tries) {
      if (tries == kMaxCandidates) throw std::runtime_error("no EASY record found");
      Record record = thinOut(randomSolution(prng_), prng_, nakedSingles, target);
      if (givenCount(record) != target) continue;
      if (slot.severalSolutions) {
        std::optional<Record> several = withSecondSolution(record, prng_);
        if (!several) continue;
        record = *several;
      }
      offer(slot, balance_.balanced(record, prng_));
    }
  }

  // The other levels take records thinned until no given can go, each to the first
  // open slot whose cell and levels it fits.
  void fillFromMinimalRecords(std::vector<Slot>& slots) {
    const RecordTest unique = [](std::span<const std::int32_t> r) { return solveRecord(r).solutions == 1; };
    std::vector<Slot*> open;
    for (Slot& slot : slots) {
      if (slot.record.empty()) open.push_back(&slot);
    }
    for (int tries = 0; !open.empty(); ++tries) {
      if (tries == kMaxCandidates) {
        throw std::runtime_error(std::to_string(open.size()) + " records not found");
      }
      const Record record = balance_.balanced(thinOut(randomSolution(prng_), prng_, unique), prng_);
      const Grade grade = gradeRecord(record);
      for (auto it = open.begin(); it != open.end(); ++it) {
        Slot& slot = **it;
        if (givenCount(record) != slot.cell.givens + slot.severalSolutions || !fitsAllLevels(slot, grade)) {
          continue;
        }
        // Every given of a minimal record is needed: without any one, a second solution comes in.
        offer(slot, slot.severalSolutions ? withSecondSolution(record, prng_).value() : record);
        if (!slot.record.empty()) {
          open.erase(it);
          break;
        }
      }
    }
  }

  void offer(Slot& slot, const Record& record) {
    if (!matchesColourUse(slot.cell.colours, coloursGiven(record)) || used_.contains(record)) return;
    slot.record = record;
    accept(record, static_cast<int>(slot.puzzles.size()));
  }

  void accept(std::span<const std::int32_t> record, int puzzles) {
    used_.insert(Record(record.begin(), record.end()));
    for (int i = 0; i < puzzles; ++i) balance_.count(record);
  }

  engine::Random prng_;
  GivenBalance balance_;
  std::set<Record> used_;
};

}  // namespace

std::vector<Record> generateCatalogue(std::uint64_t seed) {
  std::vector<Record> records(kLevelCount * kPuzzlesPerLevel);
  for (const ListedRecord& listed : kListedRecords) {
    records[listed.puzzle - 1].assign(listed.record.begin(), listed.record.end());
  }
  for (const Slot& slot : Filler(seed).fill()) {
    for (int puzzle : slot.puzzles) records[puzzle - 1] = slot.record;
  }
  return records;
}

}  // namespace velquor
