// Menu's start-up (first run or resume), the first-run routine, and the
// operations that switch screens or start a new or restarted puzzle.
#include "menu/menu.h"

#include <array>

#include "platform/platform.h"
#include "play/board_keeper.h"
#include "progress/levels.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"

namespace velquor {

std::int32_t Menu::Keuze = 0;

void Menu::start() {
  platform::SettingsStore& store = platform().store();
  if (store.read(keys::kSpelkeus) < 1) {
    Keuze = 1;
    KubusSpel->setActive(true);
    Beeldscherm->setActive(false);
    store.write(keys::kSpelkeus, Keuze);
    store.save();
    startRoutine(EersteKeer());
  } else {
    Keuze = store.read(keys::kSpelkeus);
    NaarSpel();
  }
  assignTexts();
  store.save();
}

platform::Routine Menu::EersteKeer() {
  co_await platform::wait(langeTijd);
  Uitlegscherm->setActive(true);
}

void Menu::NaarSpel() {
  KubusSpel->setActive(true);
  Knopscherm->setActive(true);
  Beeldscherm->setActive(false);
  Spellenscherm->setActive(false);
}

void Menu::NaarMenu() {
  Beeldscherm->setActive(true);
  Eindscherm->setActive(false);
  KubusSpel->setActive(false);
  Knopscherm->setActive(false);
  markLevelButton();
}

// The mark stays until the next reload restores the scene's colours.
void Menu::markLevelButton() {
  const std::array levelButtons{SpellenLevel1, SpellenLevel2, SpellenLevel3, SpellenLevel4};
  platform::Button& button = *levelButtons[levelOfPuzzle(Keuze) - 1];
  platform::ColorSet marked = button.colors;
  marked.normal = {0.0f, 1.0f, 0.0f, 1.0f};
  button.colors = marked;
}

void Menu::HerstartSpel() {
  keepRestart(platform());
  platform().loadScene(kSpel1);
  Eindscherm->setActive(false);
}

void Menu::NieuwSpel() {
  // Any number from 1000 up stays 1000, so a damaged store cannot climb further.
  Keuze = Keuze >= kLastPuzzle ? kLastPuzzle : Keuze + 1;
  playKeuze();
}

void Menu::playKeuze() {
  platform::SettingsStore& store = platform().store();
  store.write(keys::kSpelkeus, Keuze);
  store.save();
  platform().loadScene(kSpel1);
}

void Menu::NaarUitleg() {
  Uitlegscherm->setActive(true);
  Beeldscherm->setActive(false);
}

void Menu::NaarSpellen() {
  Spellenscherm->setActive(true);
  Beeldscherm->setActive(false);
}

}  // namespace velquor
