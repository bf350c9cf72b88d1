// The class-wide fields, back at their values of a fresh process.
#include "board/basisspel.h"
#include "board/opslag_spellen.h"
#include "menu/menu.h"
#include "play/klikkleur.h"
#include "scene/spel1.h"

namespace velquor {

void resetClassWideFields() {
  Menu::Keuze = 0;
  OpslagSpellen::Spelwaarden.reset();
  Basisspel::hetSpel.reset();
  Klikkleur::kubusGetal.reset();
  Klikkleur::startKleur = 0;
}

}  // namespace velquor
