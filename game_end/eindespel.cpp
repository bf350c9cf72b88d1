// The completion record: Feest and the stored finished list.
#include "game_end/eindespel.h"

#include <algorithm>
#include <string>

#include "board/basisspel.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"

namespace velquor {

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
    UitGespeeldLijst.push_back(HuidigeSpel);
    AantalUit = static_cast<std::int32_t>(UitGespeeldLijst.size());
    store.write(keys::kAantalUitgespeeld, AantalUit);
    for (std::int32_t j = 0; j < AantalUit; ++j)
      store.write(keys::uitgespeeldeSpellen(j), UitGespeeldLijst[j]);
  }
  SpelBasis->EindProcedure();
}

}  // namespace velquor
