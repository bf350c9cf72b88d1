// The completion record: Feest and the stored finished list.
#include "game_end/eindespel.h"

#include <algorithm>
#include <string>

#include "board/basisspel.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/finished_list.h"
#include "progress/progress_keys.h"

namespace velquor {

void Eindespel::Feest() {
  platform::SettingsStore& store = platform().store();
  HuidigeSpel = Menu::Keuze;
  AantalUit = store.read(keys::kAantalUitgespeeld);
  if (AantalUit > keys::kMaxFinished)
    platform().log("finished count " + std::to_string(AantalUit) + " is damaged; the first " +
                   std::to_string(keys::kMaxFinished) + " entries are read");
  // A second call in one scene appends the stored entries to the list once
  // more; what it writes comes from the entries it read itself, so the count
  // it stores never passes the largest valid one.
  const std::size_t readFrom = UitGespeeldLijst.size();
  const std::int32_t entriesToRead = std::min(AantalUit, keys::kMaxFinished);
  for (std::int32_t i = 0; i < entriesToRead; ++i) {
    UitgespeeldSpel = store.read(keys::uitgespeeldeSpellen(i));
    UitGespeeldLijst.push_back(UitgespeeldSpel);
    if (UitgespeeldSpel == HuidigeSpel) AlUitGespeeld = true;
  }
  if (!AlUitGespeeld) {
    std::vector<std::int32_t> stored(UitGespeeldLijst.begin() + static_cast<std::ptrdiff_t>(readFrom),
                                     UitGespeeldLijst.end());
    const bool full = stored.size() >= static_cast<std::size_t>(keys::kMaxFinished);
    if (const auto slot = addFinished(stored, HuidigeSpel)) {
      // Only a damaged count fills the list; the new puzzle then takes the
      // place of an entry that is no puzzle or a repeat.
      if (full)
        platform().log("finished entry " + std::to_string(*slot) + " is damaged; puzzle " +
                       std::to_string(HuidigeSpel) + " takes its place");
      UitGespeeldLijst.resize(readFrom);
      UitGespeeldLijst.insert(UitGespeeldLijst.end(), stored.begin(), stored.end());
      AantalUit = static_cast<std::int32_t>(stored.size());
      store.write(keys::kAantalUitgespeeld, AantalUit);
      for (std::int32_t j = 0; j < AantalUit; ++j) store.write(keys::uitgespeeldeSpellen(j), stored[j]);
    } else {
      platform().log("the finished list is full; puzzle " + std::to_string(HuidigeSpel) + " is not recorded");
    }
  }
  SpelBasis->EindProcedure();
}

}  // namespace velquor
