// The four text sets and own captions, and Menu's filling of its labels at every scene start.
#include "menu/texts.h"

#include <string>

#include "menu/links.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/levels.h"

namespace velquor {

namespace {

// The fields must stay in TextSet's order, as designated initialisers require, and one left out
// would silently become an empty text. Line breaks and hyphens are part of the captions. The texts
// that take a number or address after them end in a space, since assignTexts adds none. This is
// the one set with words after the number in the solved text.
constexpr TextSet kDutch{
    .youPlay = "DIT IS VELQUOR ",
    .gameLevel = {"NIVEAU 'EENVOUDIG'", "NIVEAU 'GEMIDDELD'", "NIVEAU 'MOEILIJK'", "NIVEAU 'GEMEEN'"},
    .restartGame = "HER-\nSTART SPEL",
    .newGame = "NIEUW SPEL",
    .backToGameBeeld = "TERUG NAAR SPEL",
    .easy = "EEN-\nVOUDIG",
    .medium = "GEMID-\nDELD",
    .hard = "MOEILIJK",
    .evil = "GEMEEN",
    .howToPlay = "SPEL REGELS",
    .dravonSpellen = "ANDERE SPELLEN",
    .backToGameSpellen = "TERUG NAAR SPEL",
    .unplayed = "niet gespeeld",
    .played = "gespeeld, niet uit",
    .finished = "uitgespeeld",
    .solvedBefore = "JE HEBT VELQUOR ",
    .solvedAfter = " OPGELOST",
    .newGameEind = "NIEUW SPEL",
    .rate = "GEEF\nJE\nMENING",
    .hello =
        "Welkom bij Velquor\n\nTik op de grijze kubussen om de kleur te veranderen.\nHet spel is uit als "
        "alle "
        "rijen en kolommen 4 verschillende kleuren hebben.",
    .start = "START",
    .voorbeeld = "Zoals deze:",
    .websiteWords = "Meer info op ",
    .sluit = "TERUG",
};

// The number ends the solved sentence here, so solvedAfter is empty; it is still appended, which
// adds nothing.
constexpr TextSet kSpanish{
    .youPlay = "ESTO ES VELQUOR ",
    .gameLevel = {"NIVEL FACIL", "NIVEL MEDIO", "NIVEL DIFICIL", "NIVEL MALVADO"},
    .restartGame = "REINI-\nCIAR JUEGO ",
    .newGame = "NUEVO JUEGO",
    .backToGameBeeld = "RETORNO",
    .easy = "FACIL",
    .medium = "MEDIO",
    .hard = "DIFICIL",
    .evil = "MALVADO",
    .howToPlay = "REGLAS\nDE\nJUEGO",
    .dravonSpellen = "OTROS JEUGOS",
    .backToGameSpellen = "VOLVER\nAL\nJUEGO",
    .unplayed = "no jugado",
    .played = "no terminado",
    .finished = "terminado",
    .solvedBefore = "HA RESUELTO VELQUOR ",
    .solvedAfter = "",
    .newGameEind = "NUEVO JUEGO",
    .rate = "DE\nSU\nOPINION",
    .hello =
        "Bienvenido a Velquor\n\nToque en los cubos grises para cambiar el color.\nEl juego termina cuando "
        "todas las linias y todas las columnas tienen 4 colores diferentes.",
    .start = "INICIAR",
    .voorbeeld = "Como éste:",
    .websiteWords = "Mas informaciones en ",
    .sluit = "RETOR-\nNO",
};

// The pieces of the long text are joined by the compiler with nothing between them, so each must
// carry its own space at the join, as "quand " does.
constexpr TextSet kFrench{
    .youPlay = "CECI EST VELQUOR ",
    .gameLevel = {"NIVEAU FACILE", "NIVEAU MOYEN", "NIVEAU DIFFICILE", "NIVEAU MECHANT"},
    .restartGame = "REDE-\nMARRER JEU",
    .newGame = "NOUVEAU JEU",
    .backToGameBeeld = "RETOUR AU JEU",
    .easy = "SIMPLE",
    .medium = "MOYEN",
    .hard = "DIFFICILE",
    .evil = "MECHANT",
    .howToPlay = "REGLES\nDU\nJEU",
    .dravonSpellen = "AUTRES JEUX",
    .backToGameSpellen = "RETOUR AU JEU",
    .unplayed = "non joué",
    .played = "joué, non terminé",
    .finished = "terminé",
    .solvedBefore = "VOUS AVEZ RESOLU VELQUOR ",
    .solvedAfter = "",
    .newGameEind = "NOUVEAU JEU",
    .rate = "DONNEZ VOTRE AVIS",
    .hello =
        "Bienvenu chez Velquor\n\nTapez sur les cubes gris pour changer la couleur.\nLe jeu est terminé "
        "quand "
        "toutes les lignes et toutes les colonnes ont 4 couleurs différentes.",
    .start = "DEMAR-\nRER",
    .voorbeeld = "Comme celui-ci:",
    .websiteWords = "Plus d'info sur ",
    .sluit = "RETOUR",
};

// Also the set for every language without one of its own. backToGameSpellen is std::nullopt and
// not "", because an empty text would be assigned and blank the label, while nullopt makes
// assignTexts leave it alone.
constexpr TextSet kEnglish{
    .youPlay = "THIS IS VELQUOR ",
    .gameLevel = {"IT'S LEVEL IS EASY", "IT'S LEVEL IS MEDIUM", "IT'S LEVEL IS HARD", "IT'S LEVEL IS EVIL"},
    .restartGame = "RESTART GAME",
    .newGame = "NEW GAME",
    .backToGameBeeld = "BACK",
    .easy = "EASY",
    .medium = "MEDIUM",
    .hard = "HARD",
    .evil = "EVIL",
    .howToPlay = "HOW TO PLAY",
    .dravonSpellen = "OTHER GAMES",
    .backToGameSpellen = std::nullopt,
    .unplayed = "unplayed",
    .played = "played unfinished",
    .finished = "finished",
    .solvedBefore = "YOU SOLVED VELQUOR ",
    .solvedAfter = "",
    .newGameEind = "NEW GAME",
    .rate = "LIKE",
    .hello =
        "Welcome to Velquor\n\nTap on the grey cubes to change their colors.\n\nIn the end all rows and "
        "columns should have 4 different colors.",
    .start = "START",
    .voorbeeld = "Like this one:",
    .websiteWords = "More info on ",
    .sluit = "BACK",
};

// These sets are separate from TextSet because assignTexts does not fill them in; whoever makes
// the button asks ownCaptionsFor for its caption.
constexpr OwnCaptions kDutchOwn{.quit = "STOPPEN", .undo = "ONGEDAAN"};
constexpr OwnCaptions kSpanishOwn{.quit = "SALIR", .undo = "DESHACER"};
constexpr OwnCaptions kFrenchOwn{.quit = "QUITTER", .undo = "ANNULER"};
constexpr OwnCaptions kEnglishOwn{.quit = "QUIT", .undo = "UNDO"};

}  // namespace

// Uses the same choice as textSetFor, so for one language code these captions and the labels
// agree.
const OwnCaptions& ownCaptionsFor(std::string_view language) {
  return inLanguage(language, kDutchOwn, kSpanishOwn, kFrenchOwn, kEnglishOwn);
}

// All four arguments have the same type, so two in the wrong order would compile and show the
// wrong language. The result refers to a constant of this file and stays valid throughout the
// program.
const TextSet& textSetFor(std::string_view language) {
  return inLanguage(language, kDutch, kSpanish, kFrench, kEnglish);
}

// start() calls this after both of its branches have set Keuze, which supplies the number and the
// level below. A new puzzle or restart loads the scene again, and the start that follows refills
// the labels. Every label used here must be set in the scene, as each is written through its
// pointer without a test.
void Menu::assignTexts() {
  const TextSet& t = textSetFor(platform().systemLanguage());
  const std::string number = std::to_string(Keuze);
  // The string_view is made a std::string first so that + can join it to the number: puzzle 12
  // gives "THIS IS VELQUOR 12" in English.
  YouPlayText->text = std::string(t.youPlay) + number;
  // Levels count from 1 and the array from 0, so level 2 reads entry 1, "IT'S LEVEL IS MEDIUM" in
  // English. levelOfPuzzle has to return 1 to 4 for this index to hold.
  GameLevelText->text = t.gameLevel[levelOfPuzzle(Keuze) - 1];
  RestartGameText->text = t.restartGame;
  NewGameText->text = t.newGame;
  BackToGameBeeldText->text = t.backToGameBeeld;
  EasyMeer->text = t.easy;
  MediumMeer->text = t.medium;
  HardMeer->text = t.hard;
  EvilMeer->text = t.evil;
  HowToPlayText->text = t.howToPlay;
  DravonSpellenText->text = t.dravonSpellen;
  // Tested first, because reading an empty optional with * is undefined.
  if (t.backToGameSpellen) BackToGameSpellenText->text = *t.backToGameSpellen;
  unplayedtext->text = t.unplayed;
  playedtext->text = t.played;
  finishedtext->text = t.finished;
  // Filled at every start, long before the end screen may show it, since Announcer::start() reads
  // it to name a board that came back solved. Puzzle 12 in Dutch gives "JE HEBT VELQUOR 12
  // OPGELOST".
  JeHebtUit->text = std::string(t.solvedBefore) + number + std::string(t.solvedAfter);
  NewGameEindtext->text = t.newGameEind;
  RateText->text = t.rate;
  HelloText->text = t.hello;
  StartText->text = t.start;
  VoorbeeldText->text = t.voorbeeld;
  // Only the words are translated; the address is the same in every language.
  WebsiteText->text = std::string(t.websiteWords) + std::string(links::kWebsite);
  TextSluit->text = t.sluit;
}

}  // namespace velquor
