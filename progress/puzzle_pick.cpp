// Menu's puzzle pick from the level grid: makes the puzzle current, takes it
// off its level's to-play list (opening a new cycle when none is open), then
// stores the choice and reloads the scene.
#include <algorithm>
#include <array>
#include <string>

#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/levels.h"
#include "progress/progress_keys.h"

namespace velquor {

namespace {
bool removeFirst(std::vector<std::int32_t>& list, std::int32_t value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

void Menu::KiesSpecifiek(std::int32_t SpelKeuzeNr) {
  Keuze = PlusFactor + SpelKeuzeNr;
  if (const int level = levelWithBase(PlusFactor); level != 0) {
    if (level == 2) platform().log("Niveau = 2");
    updateToPlay(level);
  }
  Spellenscherm->setActive(false);
  playKeuze();
}

std::vector<std::int32_t>& Menu::speelLijst(int level) {
  const std::array lists{&speelLijst1, &speelLijst2, &speelLijst3, &speelLijst4};
  return *lists[level - 1];
}

void Menu::updateToPlay(int level) {
  platform::SettingsStore& store = platform().store();
  std::vector<std::int32_t>& list = speelLijst(level);
  const std::int32_t stored = store.read(keys::speellijstG(level));
  if (stored <= 0) {
    // No cycle open: every puzzle of the level but this one is still to play.
    for (int k = 1; k <= kPuzzlesPerLevel; ++k) list.push_back(levelBase(level) + k);
    removeFirst(list, Keuze);
    Teller = keys::kMaxToPlay;
  } else {
    const std::int32_t readCount = std::min(stored, keys::kMaxToPlay);
    for (int j = 0; j < readCount; ++j) {
      Spelletje = store.read(keys::speellijstW(level, j));
      list.push_back(Spelletje);
    }
    repairToPlay(level, stored);
    Teller = static_cast<std::int32_t>(list.size());
    // A puzzle already picked in this cycle leaves list and count as they were.
    if (removeFirst(list, Keuze)) --Teller;
    // An open cycle whose list ran empty, by this pick or by a repair that
    // found no valid entry, is over: the grid keeps showing the level played.
    if (Teller == 0) store.write(keys::niveauGespeeld(level), levelBase(level) + kPuzzlesPerLevel);
  }
  for (int j = 0; j < Teller; ++j) store.write(keys::speellijstW(level, j), list[j]);
  store.write(keys::speellijstG(level), Teller);
}

void Menu::repairToPlay(int level, std::int32_t storedCount) {
  // A damaged store (a count above the largest valid one, entries missing,
  // repeated or of another level) would leave entries that no pick removes,
  // and the cycle would never end: only the level's distinct puzzles stay, in
  // ascending order, as a valid list holds them.
  std::vector<std::int32_t>& list = speelLijst(level);
  const std::vector<std::int32_t> read = list;
  std::erase_if(list, [&](std::int32_t puzzle) {
    return levelOfPuzzle(puzzle) != level || puzzle < 1 || puzzle > kLastPuzzle;
  });
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  if (list != read || storedCount > keys::kMaxToPlay)
    platform().log("to-play list of level " + std::to_string(level) + " is damaged (count " +
                   std::to_string(storedCount) + ", " + std::to_string(read.size() - list.size()) +
                   " entries missing, repeated or of another level); it goes on with its " +
                   std::to_string(list.size()) + " valid entries");
}

}  // namespace velquor
