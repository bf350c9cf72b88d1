// Menu's outbound links and the other-games screen. Only the fixed addresses
// of links.h ever reach the platform.
#include "menu/links.h"

#include "menu/menu.h"
#include "platform/platform.h"

namespace velquor {

void Menu::NaarRateUs() { platform().openAddress(links::kRateUs); }

void Menu::NaarPrivacyPolicy() { platform().openAddress(links::kPrivacyPolicy); }

void Menu::NaarDravonScherm() {
  Beeldscherm->setActive(false);
  DravonSpellenScherm->setActive(true);
}

void Menu::TerugnaarBeeldscherm() {
  Beeldscherm->setActive(true);
  DravonSpellenScherm->setActive(false);
}

void Menu::NaarDravonSpel(std::int32_t DravonNr) {
  if (DravonNr < 1 || DravonNr > static_cast<std::int32_t>(links::kOtherGames.size())) return;
  platform().openAddress(links::kOtherGames[DravonNr - 1]);
}

}  // namespace velquor
