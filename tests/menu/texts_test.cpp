// The 23 labels in the language of the system, with the current puzzle's
// number and level wording.
#include <gtest/gtest.h>

#include <map>

#include "app/driver/headless_game.h"
#include "menu/links.h"
#include "menu/menu.h"

namespace velquor::testing {
namespace {

using Labels = std::map<std::string, std::string>;

// Copies each text under its own string key, so the result stays valid after the game is gone. As
// a map it compares without regard to the order of the labels, yet a missing or extra label still
// makes two results differ.
Labels labelsOf(const driver::HeadlessGame& game) {
  Labels labels;
  for (const auto& [name, label] : game.labels()) labels[std::string(name)] = label->text;
  return labels;
}

// The language is fixed when the game is built, before the scene starts and fills its labels. The
// game ends with this function, and only the copied texts leave it.
Labels startedIn(const std::string& language, int puzzle) {
  driver::HeadlessGame game({.language = language});
  game.startPuzzle(puzzle);
  return labelsOf(game);
}

// Must stay above the four tables. Globals in one source file are initialised in the order they
// are defined, and each table adds this string to its WebsiteText while it is being built; placed
// below them, it would be read before it exists.
const std::string kWeb(links::kWebsite);

// The expected texts for puzzle 1, since YouPlayText, GameLevelText and JeHebtUit change with the
// puzzle. Line breaks are part of the expected text, while the neighbouring literals in HelloText
// join into one string with nothing added between them.
const Labels kDutch{
    {"YouPlayText", "DIT IS VELQUOR 1"},
    {"GameLevelText", "NIVEAU 'EENVOUDIG'"},
    {"RestartGameText", "HER-\nSTART SPEL"},
    {"NewGameText", "NIEUW SPEL"},
    {"BackToGameBeeldText", "TERUG NAAR SPEL"},
    {"EasyMeer", "EEN-\nVOUDIG"},
    {"MediumMeer", "GEMID-\nDELD"},
    {"HardMeer", "MOEILIJK"},
    {"EvilMeer", "GEMEEN"},
    {"HowToPlayText", "SPEL REGELS"},
    {"DravonSpellenText", "ANDERE SPELLEN"},
    {"BackToGameSpellenText", "TERUG NAAR SPEL"},
    {"unplayedtext", "niet gespeeld"},
    {"playedtext", "gespeeld, niet uit"},
    {"finishedtext", "uitgespeeld"},
    {"JeHebtUit", "JE HEBT VELQUOR 1 OPGELOST"},
    {"NewGameEindtext", "NIEUW SPEL"},
    {"RateText", "GEEF\nJE\nMENING"},
    {"HelloText",
     "Welkom bij Velquor\n\nTik op de grijze kubussen om de kleur te veranderen.\nHet spel is uit als alle "
     "rijen "
     "en kolommen 4 verschillende kleuren hebben."},
    {"StartText", "START"},
    {"VoorbeeldText", "Zoals deze:"},
    {"WebsiteText", "Meer info op " + kWeb},
    {"TextSluit", "TERUG"},
};

// Comparison is exact to the character, so the space at the end of RestartGameText counts, as does
// each accent or its absence. A change to the game's wording has to be repeated here letter for
// letter.
const Labels kSpanish{
    {"YouPlayText", "ESTO ES VELQUOR 1"},
    {"GameLevelText", "NIVEL FACIL"},
    {"RestartGameText", "REINI-\nCIAR JUEGO "},
    {"NewGameText", "NUEVO JUEGO"},
    {"BackToGameBeeldText", "RETORNO"},
    {"EasyMeer", "FACIL"},
    {"MediumMeer", "MEDIO"},
    {"HardMeer", "DIFICIL"},
    {"EvilMeer", "MALVADO"},
    {"HowToPlayText", "REGLAS\nDE\nJUEGO"},
    {"DravonSpellenText", "OTROS JEUGOS"},
    {"BackToGameSpellenText", "VOLVER\nAL\nJUEGO"},
    {"unplayedtext", "no jugado"},
    {"playedtext", "no terminado"},
    {"finishedtext", "terminado"},
    {"JeHebtUit", "HA RESUELTO VELQUOR 1"},
    {"NewGameEindtext", "NUEVO JUEGO"},
    {"RateText", "DE\nSU\nOPINION"},
    {"HelloText",
     "Bienvenido a Velquor\n\nToque en los cubos grises para cambiar el color.\nEl juego termina cuando "
     "todas las "
     "linias y todas las columnas tienen 4 colores diferentes."},
    {"StartText", "INICIAR"},
    {"VoorbeeldText", "Como éste:"},
    {"WebsiteText", "Mas informaciones en " + kWeb},
    {"TextSluit", "RETOR-\nNO"},
};

// The level button and the level line have separate wordings: EasyMeer says SIMPLE where
// GameLevelText says FACILE. One cannot be worked out from the other, so both are listed. The
// accented letters also need this source and the game's texts to use the same encoding.
const Labels kFrench{
    {"YouPlayText", "CECI EST VELQUOR 1"},
    {"GameLevelText", "NIVEAU FACILE"},
    {"RestartGameText", "REDE-\nMARRER JEU"},
    {"NewGameText", "NOUVEAU JEU"},
    {"BackToGameBeeldText", "RETOUR AU JEU"},
    {"EasyMeer", "SIMPLE"},
    {"MediumMeer", "MOYEN"},
    {"HardMeer", "DIFFICILE"},
    {"EvilMeer", "MECHANT"},
    {"HowToPlayText", "REGLES\nDU\nJEU"},
    {"DravonSpellenText", "AUTRES JEUX"},
    {"BackToGameSpellenText", "RETOUR AU JEU"},
    {"unplayedtext", "non joué"},
    {"playedtext", "joué, non terminé"},
    {"finishedtext", "terminé"},
    {"JeHebtUit", "VOUS AVEZ RESOLU VELQUOR 1"},
    {"NewGameEindtext", "NOUVEAU JEU"},
    {"RateText", "DONNEZ VOTRE AVIS"},
    {"HelloText",
     "Bienvenu chez Velquor\n\nTapez sur les cubes gris pour changer la couleur.\nLe jeu est terminé quand "
     "toutes "
     "les lignes et toutes les colonnes ont 4 couleurs différentes."},
    {"StartText", "DEMAR-\nRER"},
    {"VoorbeeldText", "Comme celui-ci:"},
    {"WebsiteText", "Plus d'info sur " + kWeb},
    {"TextSluit", "RETOUR"},
};

// BackToGameSpellenText keeps the text the scene gives it.
const Labels kEnglish{
    {"YouPlayText", "THIS IS VELQUOR 1"},
    {"GameLevelText", "IT'S LEVEL IS EASY"},
    {"RestartGameText", "RESTART GAME"},
    {"NewGameText", "NEW GAME"},
    {"BackToGameBeeldText", "BACK"},
    {"EasyMeer", "EASY"},
    {"MediumMeer", "MEDIUM"},
    {"HardMeer", "HARD"},
    {"EvilMeer", "EVIL"},
    {"HowToPlayText", "HOW TO PLAY"},
    {"DravonSpellenText", "OTHER GAMES"},
    {"BackToGameSpellenText", "BACK TO GAME"},
    {"unplayedtext", "unplayed"},
    {"playedtext", "played unfinished"},
    {"finishedtext", "finished"},
    {"JeHebtUit", "YOU SOLVED VELQUOR 1"},
    {"NewGameEindtext", "NEW GAME"},
    {"RateText", "LIKE"},
    {"HelloText",
     "Welcome to Velquor\n\nTap on the grey cubes to change their colors.\n\nIn the end all rows and columns "
     "should have 4 different colors."},
    {"StartText", "START"},
    {"VoorbeeldText", "Like this one:"},
    {"WebsiteText", "More info on " + kWeb},
    {"TextSluit", "BACK"},
};

// Points at one of the tables above, which live as long as the program, so several languages can
// share the English one without copying it.
struct LanguageCase {
  const char* language;
  const Labels* expected;
};

// Compares all labels at once, so a single label left in another language fails the row. German,
// Japanese and an empty language code stand for "any other" and must give the complete English
// set, not a mixture or blanks.
TEST(Texts, EveryLabelGetsTheSetOfTheSystemLanguageAndEnglishForAnyOther) {
  const LanguageCase cases[] = {{"nl", &kDutch},   {"es", &kSpanish}, {"fr", &kFrench}, {"en", &kEnglish},
                                {"de", &kEnglish}, {"ja", &kEnglish}, {"", &kEnglish}};
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(startedIn(c.language, 1), *c.expected);
  }
}

// Holds only the three texts that depend on the puzzle number; the rest are covered by the full
// tables.
struct NumberCase {
  const char* language;
  int keuze;
  const char* youPlay;
  const char* gameLevel;
  const char* solved;
};

// The numbers sit at the ends of the level ranges: 250 is the last easy puzzle and 251 the first
// medium one, 750 is the last hard one and 751 the first evil one. In Dutch, going from 250 to 251
// must turn 'EENVOUDIG' into 'GEMIDDELD' as well as change the number in two labels. The last two
// rows check that the English fallback follows the number too, and does not stay at the puzzle 1
// wording.
TEST(Texts, ThePuzzleNumberAndLevelWordingFollowKeuze) {
  const NumberCase cases[] = {
      {"nl", 1, "DIT IS VELQUOR 1", "NIVEAU 'EENVOUDIG'", "JE HEBT VELQUOR 1 OPGELOST"},
      {"nl", 250, "DIT IS VELQUOR 250", "NIVEAU 'EENVOUDIG'", "JE HEBT VELQUOR 250 OPGELOST"},
      {"nl", 251, "DIT IS VELQUOR 251", "NIVEAU 'GEMIDDELD'", "JE HEBT VELQUOR 251 OPGELOST"},
      {"nl", 750, "DIT IS VELQUOR 750", "NIVEAU 'MOEILIJK'", "JE HEBT VELQUOR 750 OPGELOST"},
      {"nl", 751, "DIT IS VELQUOR 751", "NIVEAU 'GEMEEN'", "JE HEBT VELQUOR 751 OPGELOST"},
      {"nl", 1000, "DIT IS VELQUOR 1000", "NIVEAU 'GEMEEN'", "JE HEBT VELQUOR 1000 OPGELOST"},
      {"es", 1, "ESTO ES VELQUOR 1", "NIVEL FACIL", "HA RESUELTO VELQUOR 1"},
      {"es", 250, "ESTO ES VELQUOR 250", "NIVEL FACIL", "HA RESUELTO VELQUOR 250"},
      {"es", 251, "ESTO ES VELQUOR 251", "NIVEL MEDIO", "HA RESUELTO VELQUOR 251"},
      {"es", 750, "ESTO ES VELQUOR 750", "NIVEL DIFICIL", "HA RESUELTO VELQUOR 750"},
      {"es", 751, "ESTO ES VELQUOR 751", "NIVEL MALVADO", "HA RESUELTO VELQUOR 751"},
      {"es", 1000, "ESTO ES VELQUOR 1000", "NIVEL MALVADO", "HA RESUELTO VELQUOR 1000"},
      {"fr", 1, "CECI EST VELQUOR 1", "NIVEAU FACILE", "VOUS AVEZ RESOLU VELQUOR 1"},
      {"fr", 250, "CECI EST VELQUOR 250", "NIVEAU FACILE", "VOUS AVEZ RESOLU VELQUOR 250"},
      {"fr", 251, "CECI EST VELQUOR 251", "NIVEAU MOYEN", "VOUS AVEZ RESOLU VELQUOR 251"},
      {"fr", 750, "CECI EST VELQUOR 750", "NIVEAU DIFFICILE", "VOUS AVEZ RESOLU VELQUOR 750"},
      {"fr", 751, "CECI EST VELQUOR 751", "NIVEAU MECHANT", "VOUS AVEZ RESOLU VELQUOR 751"},
      {"fr", 1000, "CECI EST VELQUOR 1000", "NIVEAU MECHANT", "VOUS AVEZ RESOLU VELQUOR 1000"},
      {"en", 1, "THIS IS VELQUOR 1", "IT'S LEVEL IS EASY", "YOU SOLVED VELQUOR 1"},
      {"en", 250, "THIS IS VELQUOR 250", "IT'S LEVEL IS EASY", "YOU SOLVED VELQUOR 250"},
      {"en", 251, "THIS IS VELQUOR 251", "IT'S LEVEL IS MEDIUM", "YOU SOLVED VELQUOR 251"},
      {"en", 750, "THIS IS VELQUOR 750", "IT'S LEVEL IS HARD", "YOU SOLVED VELQUOR 750"},
      {"en", 751, "THIS IS VELQUOR 751", "IT'S LEVEL IS EVIL", "YOU SOLVED VELQUOR 751"},
      {"en", 1000, "THIS IS VELQUOR 1000", "IT'S LEVEL IS EVIL", "YOU SOLVED VELQUOR 1000"},
      {"de", 251, "THIS IS VELQUOR 251", "IT'S LEVEL IS MEDIUM", "YOU SOLVED VELQUOR 251"},
      {"", 751, "THIS IS VELQUOR 751", "IT'S LEVEL IS EVIL", "YOU SOLVED VELQUOR 751"},
  };
  for (const NumberCase& c : cases) {
    // Language and number together name the row, as each number comes back under several
    // languages.
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.keuze));
    const Labels labels = startedIn(c.language, c.keuze);
    // at() throws when a label is missing, so a renamed label ends the test with an error instead
    // of being compared as an empty text.
    EXPECT_EQ(labels.at("YouPlayText"), c.youPlay);
    EXPECT_EQ(labels.at("GameLevelText"), c.gameLevel);
    EXPECT_EQ(labels.at("JeHebtUit"), c.solved);
  }
}

// Uses start() on a store without a number, where the other tests set a puzzle first. The labels
// must show the 1 that the first run chooses, so they have to be filled after that choice is made.
TEST(Texts, AFirstRunShowsPuzzle1InTheLevel1Wording) {
  driver::HeadlessGame game({.language = "fr"});
  game.start();
  EXPECT_EQ(game.menu().YouPlayText->text, "CECI EST VELQUOR 1");
  EXPECT_EQ(game.menu().GameLevelText->text, "NIVEAU FACILE");
}

// The controls the game adds of its own speak the player's language too.
TEST(Texts, OwnCaptionsComeInTheSystemLanguageAndEnglishForAnyOther) {
  // Each row pairs a language with the caption its quit control must carry; German and an empty
  // code expect the English one.
  const std::pair<const char*, const char*> cases[] = {{"nl", "STOPPEN"}, {"es", "SALIR"}, {"fr", "QUITTER"},
                                                       {"en", "QUIT"},    {"de", "QUIT"},  {"", "QUIT"}};
  for (const auto& [language, quit] : cases) {
    SCOPED_TRACE(language);
    // canQuit is switched on here because the quit control is what this test looks for.
    driver::HeadlessGame game({.language = language, .canQuit = true});
    game.startPuzzle(5);
    game.clickButton("NaarMenu");
    // Finding the control by its caption is the check on the wording; the expectation after it
    // shows that the control with that caption really asks the host to quit.
    game.clickCaption(quit);
    EXPECT_TRUE(game.host().quitAsked);
  }
}

// As with quitting, the caption is the only way the test finds the control, so a wrong translation
// leaves it nothing to click. The check on the cube then shows that the control found is the one
// that takes back a tap.
TEST(Texts, TheUndoControlIsNamedInTheSystemLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"nl", "ONGEDAAN"}, {"es", "DESHACER"}, {"fr", "ANNULER"}, {"en", "UNDO"}, {"ja", "UNDO"}};
  for (const auto& [language, undo] : cases) {
    SCOPED_TRACE(language);
    driver::HeadlessGame game({.language = language});
    game.startPuzzle(5);
    game.finishReveal();
    // The press has to come before the click, to give the control a step to take back. On a free
    // cube it moves Volgorde from 0 to 1, and one undo must bring it to 0 again.
    game.pressCube(1);
    game.clickCaption(undo);
    EXPECT_EQ(game.klikkleur(1).Volgorde, 0);
  }
}

}  // namespace
}  // namespace velquor::testing
