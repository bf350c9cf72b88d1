// Menu's level grid: numbers the 250 buttons of one level and colours each by
// its progress (unplayed, played but not finished, finished).
#include <algorithm>
#include <string>

#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/levels.h"
#include "progress/progress_keys.h"

namespace velquor {

// Every slot first gets the played colour and paintProgress() then covers the unplayed and
// finished ones, so what keeps it is played but not finished. Level 3 gives PlusFactor 500, so
// button 7 reads 507. A number outside 1 to 4 keeps the previous PlusFactor and shows no progress.
void Menu::KleurSpel(std::int32_t NiveauMelder) {
  if (isLevel(NiveauMelder)) PlusFactor = levelBase(NiveauMelder);
  for (int k = 1; k <= kPuzzlesPerLevel; ++k) {
    SpelArray[k]->caption()->text = std::to_string(PlusFactor + k);
    cb = SpelArray[k]->colors;
    cb.multiplier = 0.85f;
    SpelArray[k]->colors = cb;
    paintSlot(k, gespeeldKleur);
  }
  if (isLevel(NiveauMelder)) paintProgress(NiveauMelder);
  NaarSpellen();
}

// Unplayed first (to-play list, or every button of a level never entered),
// then finished over it.
void Menu::paintProgress(int level) {
  platform::SettingsStore& store = platform().store();
  Teller = store.read(keys::speellijstG(level));
  const bool allPicked = store.read(keys::niveauGespeeld(level)) != 0;
  // With the all-picked flag set nothing is painted as unplayed, whatever the count says.
  if (Teller > 0 && !allPicked) {
    if (Teller > keys::kMaxToPlay)
      logDamagedCount("to-play count of level " + std::to_string(level), Teller, keys::kMaxToPlay);
    int skipped = 0;
    for (int j = 0; j < std::min(Teller, keys::kMaxToPlay); ++j) {
      Spelletje = store.read(keys::speellijstW(level, j));
      if (!paintPuzzle(Spelletje, speelKleur)) ++skipped;
    }
    // Only a damaged store holds an entry of another level.
    if (skipped > 0)
      platform().log(std::to_string(skipped) + " to-play entries of level " + std::to_string(level) +
                     " lie outside the level and are skipped");
  }
  if (Teller == 0 && !allPicked)
    for (int k = 1; k <= kPuzzlesPerLevel; ++k) paintSlot(k, speelKleur);
  AantalUit = store.read(keys::kAantalUitgespeeld);
  if (AantalUit > keys::kMaxFinished) logDamagedCount("finished count", AantalUit, keys::kMaxFinished);
  // The finished list is not split by level, so an entry that paintPuzzle() turns down is normal
  // here and goes uncounted.
  for (int n = 0; n < std::min(AantalUit, keys::kMaxFinished); ++n) {
    UitgespeeldSpel = store.read(keys::uitgespeeldeSpellen(n));
    paintPuzzle(UitgespeeldSpel, uitKleur);
  }
}

void Menu::logDamagedCount(const std::string& what, std::int32_t count, int limit) {
  platform().log(what + " " + std::to_string(count) + " is damaged; at most " + std::to_string(limit) +
                 " entries are read");
}

// Needs PlusFactor set for the level on show. With 250, puzzles 251 to 500 map to slots 1 to 250
// and others are refused, which keeps the index within the grid.
bool Menu::paintPuzzle(std::int32_t puzzle, platform::Color colour) {
  if (puzzle <= PlusFactor || puzzle > PlusFactor + kPuzzlesPerLevel) return false;
  paintSlot(puzzle - PlusFactor, colour);
  return true;
}

// Copies the whole colour set, changes three fields and writes it back, so the multiplier from
// KleurSpel() is kept.
void Menu::paintSlot(int slot, platform::Color colour) {
  platform::Button& button = *SpelArray[slot];
  cb = button.colors;
  cb.normal = cb.highlighted = cb.pressed = colour;
  button.colors = cb;
}

}  // namespace velquor
