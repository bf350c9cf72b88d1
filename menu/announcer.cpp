/*
 * Turns changes on screen into spoken lines. start() picks the word set, names the stage and
 * records every cube's colour; from then on lateUpdate() compares the present state with the last
 * one recorded and speaks only the differences, in the order screen, colours, cursor, solved.
 * start() has to come first, because words_ is null until it has run and both lateUpdate() and
 * describeCube() read through it.
 */
#include "menu/announcer.h"

#include "board/basisspel.h"
#include "menu/menu.h"
#include "menu/texts.h"
#include "play/cube_cursor.h"
#include "play/klikkleur.h"

namespace velquor {

namespace {

// Positions carry the meaning: screens follow the indexes shownScreen() returns, so 3 is the
// rules, and colours follow colourOf(), so 0 is empty.
constexpr SpokenWords kDutch{{"spel", "menu", "spellen", "spelregels", "einde", "andere spellen"},
                             "Vlak",
                             "rij",
                             "kolom",
                             {"leeg", "blauwe cirkel", "oranje driehoek", "geel vierkant", "paars kruis"},
                             "gegeven",
                             "Opgelost"};
constexpr SpokenWords kSpanish{
    {"juego", "menú", "juegos", "reglas", "fin", "otros juegos"},
    "Cara",
    "fila",
    "columna",
    {"vacío", "círculo azul", "triángulo naranja", "cuadrado amarillo", "cruz morada"},
    "dado",
    "Resuelto"};
constexpr SpokenWords kFrench{
    {"jeu", "menu", "liste des jeux", "règles", "fin", "autres jeux"},           "Face",  "ligne", "colonne",
    {"vide", "cercle bleu", "triangle orange", "carré jaune", "croix violette"}, "donné", "Résolu"};
constexpr SpokenWords kEnglish{{"game", "menu", "level grid", "rules", "end", "other games"},
                               "Face",
                               "row",
                               "column",
                               {"empty", "blue circle", "orange triangle", "yellow square", "purple cross"},
                               "given",
                               "Solved"};

// Faces are searched in index order, so a cube that lies on several faces gets the lowest one.
int firstFaceOf(int cube) {
  for (int f = 0; f < kFaceCount; ++f)
    for (const Line& row : kFaces[f].rows)
      for (const int n : row)
        if (n == cube) return f;
  // A number found on no face still yields a valid index into kFaces.
  return 0;
}

}  // namespace

// The sets last as long as the program, so start() may keep a pointer to the result.
const SpokenWords& spokenWordsFor(std::string_view language) {
  return inLanguage(language, kDutch, kSpanish, kFrench, kEnglish);
}

void Announcer::start() {
  words_ = &spokenWordsFor(platform().systemLanguage());
  // The stage name is taken from label texts, so Menu::assignTexts must have filled them by now
  // for it to carry the right number and language.
  const platform::Label* puzzle = board && board->solvedAtStart() ? menu->JeHebtUit : menu->YouPlayText;
  if (puzzle && menu->GameLevelText) platform().nameStage(puzzle->text + ", " + menu->GameLevelText->text);
  // Colours already on the board are recorded silently; otherwise the first lateUpdate() would
  // read each of them out as a change.
  for (int n = 1; n <= kCubeCount; ++n) colours_[n] = colourOf(n);
}

// Screens can be active together: on a first run the rules open while KubusSpel stays active, and
// the result is 3, not 0.
int Announcer::shownScreen() const {
  // Uppermost first, as the scene lays them over one another.
  const std::array<std::pair<const platform::Object*, int>, 6> screens{{{menu->Uitlegscherm, 3},
                                                                        {menu->Eindscherm, 4},
                                                                        {menu->DravonSpellenScherm, 5},
                                                                        {menu->Spellenscherm, 2},
                                                                        {menu->Beeldscherm, 1},
                                                                        {menu->KubusSpel, 0}}};
  for (const auto& [screen, index] : screens)
    if (screen && screen->activeInHierarchy()) return index;
  return -1;
}

// A given colour wins over the clicked one. With no puzzle, no cube object or no Klikkleur the
// answer is 0, spoken as empty.
int Announcer::colourOf(int cube) const {
  const int given = Basisspel::hetSpel ? (*Basisspel::hetSpel)[cube] : 0;
  if (given > 0) return given;
  const auto* klik = kubussen[cube] ? kubussen[cube]->component<Klikkleur>() : nullptr;
  return klik ? klik->Volgorde : 0;
}

std::string Announcer::describeCube(int cube, int face) const {
  if (face < 0) face = firstFaceOf(cube);
  int row = 0, column = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (kFaces[face].rows[r][c] == cube) row = r, column = c;
  const int colour = colourOf(cube);
  const bool given = Basisspel::hetSpel && (*Basisspel::hetSpel)[cube] > 0;
  // Indexes count from 0 but are spoken from 1: face 1, row 0, column 2 with colour 3 gives "Face
  // B, row 1, column 3: yellow square" in English.
  std::string text = std::string(words_->face) + " " + static_cast<char>('A' + face) + ", " +
                     std::string(words_->row) + " " + std::to_string(row + 1) + ", " +
                     std::string(words_->column) + " " + std::to_string(column + 1) + ": " +
                     std::string(words_->colours[colour >= 0 && colour < 5 ? colour : 0]);
  if (given) text += ", " + std::string(words_->given);
  return text;
}

void Announcer::lateUpdate() {
  // screen_ is updated for -1 too, so a screen that goes away and comes back is announced again.
  if (const int screen = shownScreen(); screen != screen_) {
    if (screen >= 0) platform().announce(words_->screens[screen]);
    screen_ = screen;
  }
  for (int n = 1; n <= kCubeCount; ++n) {
    const int colour = colourOf(n);
    if (colour == colours_[n]) continue;
    colours_[n] = colour;
    // The cube under the cursor is placed on the cursor's face, so the player hears the position
    // they are at; other cubes use their first face.
    platform().announce(describeCube(n, cursor && cursor->cube() == n ? cursor->face() : -1));
  }
  // Cube 0 means no cursor position. It is stored but not spoken, so a return to the same cube is
  // heard again.
  if (const int cube = cursor ? cursor->cube() : 0; cube != cursorCube_) {
    cursorCube_ = cube;
    if (cube > 0) platform().announce(describeCube(cube, cursor->face()));
  }
  // Solved at the press whose check found all 36 lines held.
  if (!solved_)
    for (int n = 1; n <= kCubeCount && !solved_; ++n)
      if (const auto* klik = kubussen[n] ? kubussen[n]->component<Klikkleur>() : nullptr)
        solved_ = klik->totVergelijkingen == kLineCount;
  // solved_ is never cleared once set, so the words are spoken a single time and the scan above
  // stops.
  if (solved_ && !saidSolved_) platform().announce(words_->solved);
  saidSolved_ = solved_;
}

}  // namespace velquor
