// The completion record: Feest and the stored finished list.
#include "game_end/eindespel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "board/basisspel.h"
#include "board/catalogue.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"

namespace velquor {

namespace {
// A full list of distinct puzzles holds every puzzle; one that is full and
// still lacks the current puzzle has an entry that is no puzzle or a repeat.
std::optional<std::size_t> firstInvalidEntry(const std::vector<std::int32_t>& list) {
  std::array<bool, kPuzzleCount + 1> seen{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::int32_t entry = list[i];
    if (entry < 1 || entry > kPuzzleCount || seen[entry]) return i;
    seen[entry] = true;
  }
  return std::nullopt;
}
}  // namespace

void Eindespel::Feest() {
  platform::SettingsStore& store = platform().store();
  HuidigeSpel = Menu::Keuze;
  AantalUit = store.read(keys::kAantalUitgespeeld);
  if (AantalUit > keys::kMaxFinished)
    platform().log("finished count " + std::to_string(AantalUit) + " is damaged; the first " +
                   std::to_string(keys::kMaxFinished) + " entries are read");
  const std::int32_t entriesToRead = std::min(AantalUit, keys::kMaxFinished);
  for (std::int32_t i = 0; i < entriesToRead; ++i) {
    UitgespeeldSpel = store.read(keys::uitgespeeldeSpellen(i));
    UitGespeeldLijst.push_back(UitgespeeldSpel);
    if (UitgespeeldSpel == HuidigeSpel) AlUitGespeeld = true;
  }
  if (!AlUitGespeeld) {
    if (makeRoomFor(HuidigeSpel)) {
      AantalUit = static_cast<std::int32_t>(UitGespeeldLijst.size());
      store.write(keys::kAantalUitgespeeld, AantalUit);
      for (std::int32_t j = 0; j < AantalUit; ++j)
        store.write(keys::uitgespeeldeSpellen(j), UitGespeeldLijst[j]);
    } else {
      platform().log("the finished list is full; puzzle " + std::to_string(HuidigeSpel) + " is not recorded");
    }
  }
  SpelBasis->EindProcedure();
}

bool Eindespel::makeRoomFor(std::int32_t puzzle) {
  if (UitGespeeldLijst.size() < static_cast<std::size_t>(keys::kMaxFinished)) {
    UitGespeeldLijst.push_back(puzzle);
    return true;
  }
  // Only a damaged count fills the list; the new puzzle takes the place of an
  // entry that is no puzzle, so that it is read back like every other one.
  const auto slot = firstInvalidEntry(UitGespeeldLijst);
  if (!slot) return false;
  platform().log("finished entry " + std::to_string(*slot) + " is damaged; puzzle " + std::to_string(puzzle) +
                 " takes its place");
  UitGespeeldLijst[*slot] = puzzle;
  return true;
}

}  // namespace velquor
