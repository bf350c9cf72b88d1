// The component that runs the game's screens: start-up (first run or resume),
// screen switching, next puzzle and restart, the texts, the outbound links,
// the level grid and the puzzle pick. Its operations are bound to buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velquor {

class Menu : public platform::Component {
 public:
  // Current puzzle number; outlives scene reloads.
  static std::int32_t Keuze;

  // Screens, set in the scene.
  platform::Object* Beeldscherm = nullptr;
  platform::Object* Eindscherm = nullptr;
  platform::Object* Spellenscherm = nullptr;
  platform::Object* KubusSpel = nullptr;
  platform::Object* Knopscherm = nullptr;
  platform::Object* Uitlegscherm = nullptr;
  platform::Object* DravonSpellenScherm = nullptr;
  platform::Button* SpellenLevel1 = nullptr;
  platform::Button* SpellenLevel2 = nullptr;
  platform::Button* SpellenLevel3 = nullptr;
  platform::Button* SpellenLevel4 = nullptr;

  std::int32_t Teller = 0;
  std::int32_t Spelletje = 0;
  std::vector<std::int32_t> speelLijst1, speelLijst2, speelLijst3, speelLijst4;

  // The 23 labels, set in the scene.
  platform::Label* YouPlayText = nullptr;
  platform::Label* GameLevelText = nullptr;
  platform::Label* RestartGameText = nullptr;
  platform::Label* NewGameText = nullptr;
  platform::Label* BackToGameBeeldText = nullptr;
  platform::Label* EasyMeer = nullptr;
  platform::Label* MediumMeer = nullptr;
  platform::Label* HardMeer = nullptr;
  platform::Label* EvilMeer = nullptr;
  platform::Label* HowToPlayText = nullptr;
  platform::Label* DravonSpellenText = nullptr;
  platform::Label* BackToGameSpellenText = nullptr;
  platform::Label* unplayedtext = nullptr;
  platform::Label* playedtext = nullptr;
  platform::Label* finishedtext = nullptr;
  platform::Label* JeHebtUit = nullptr;
  platform::Label* NewGameEindtext = nullptr;
  platform::Label* RateText = nullptr;
  platform::Label* HelloText = nullptr;
  platform::Label* StartText = nullptr;
  platform::Label* VoorbeeldText = nullptr;
  platform::Label* WebsiteText = nullptr;
  platform::Label* TextSluit = nullptr;

  std::int32_t PlusFactor = 0;
  // Slot k (1..250) is the grid button of the k-th puzzle of the shown level.
  std::array<platform::Button*, 251> SpelArray{};
  // Channels are given as 255 and 200 on purpose; drawing clamps them.
  platform::Color gespeeldKleur{255.0f, 255.0f, 0.0f, 1.0f};
  platform::Color speelKleur{200.0f, 200.0f, 200.0f, 1.0f};
  platform::Color uitKleur{0.0f, 255.0f, 0.0f, 1.0f};
  platform::ColorSet cb;
  std::int32_t AantalUit = 0;
  std::int32_t UitgespeeldSpel = 0;

  void start() override;  // start-up

  // Screen navigation and puzzle commands.
  void NaarSpel();
  void NaarMenu();
  void HerstartSpel();
  void NieuwSpel();
  void NaarUitleg();
  void NaarSpellen();
  // Outbound links and the other-games screen.
  void NaarRateUs();
  void NaarPrivacyPolicy();
  void NaarDravonScherm();
  void TerugnaarBeeldscherm();
  void NaarDravonSpel(std::int32_t DravonNr);
  // The level grid and the puzzle pick.
  void KleurSpel(std::int32_t NiveauMelder);
  void KiesSpecifiek(std::int32_t SpelKeuzeNr);

 private:
  platform::Routine EersteKeer();
  // Keuze becomes the stored current puzzle, saved, and "Spel1" is built
  // again to play it.
  void playKeuze();
  void markLevelButton();
  void assignTexts();
  void paintProgress(int level);
  // Paints the grid button of `puzzle` if it lies in the shown level.
  bool paintPuzzle(std::int32_t puzzle, platform::Color colour);
  void paintSlot(int slot, platform::Color colour);
  std::vector<std::int32_t>& speelLijst(int level);
  void updateToPlay(int level);
  // Makes the to-play list just read for `level` a valid one, with one log
  // line when it was not.
  void repairToPlay(int level, std::int32_t storedCount);
  void logDamagedCount(const std::string& what, std::int32_t count, int limit);

  const float langeTijd = 3.9f;
};

}  // namespace velquor
