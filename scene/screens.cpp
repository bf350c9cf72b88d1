// The screens of "Spel1": menu, level grid, rules, end screen, other games and
// the play buttons, each a scene object whose widgets are its children.
#include "scene/screens.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "game_end/eindespel.h"
#include "looks/looks.h"
#include "menu/menu.h"
#include "menu/texts.h"
#include "platform/platform.h"
#include "play/board_keeper.h"
#include "play/rotatie.h"
#include "progress/levels.h"
#include "scene/cube.h"
#include "scene/go_back.h"
#include "scene/layout.h"
#include "scene/play_caption.h"

namespace velquor {

namespace {

using platform::Button;
using platform::Label;
using platform::Object;
using platform::Panel;
using platform::Scene;

// Each row and column of the example holds the four colours once.
constexpr std::array<std::array<int, 4>, 4> kExampleFace{
    {{1, 2, 3, 4}, {3, 4, 1, 2}, {4, 3, 2, 1}, {2, 1, 4, 3}}};

constexpr platform::Color kDark{0.08f, 0.09f, 0.12f, 1};
// Button faces: a soft blue-white that the state colours tint (the grid's
// progress colours, the green mark of the current level) without glare.
constexpr platform::Color kButtonTint{0.80f, 0.85f, 0.94f, 1};
// A colour as a button face tinted with kButtonTint shows it.
platform::Color tinted(platform::Color c) {
  auto channel = [](float value, float tint) { return std::clamp(value, 0.0f, 1.0f) * tint; };
  return {channel(c.r, kButtonTint.r), channel(c.g, kButtonTint.g), channel(c.b, kButtonTint.b), c.a};
}
// Headings read in the puzzle's yellow, so they cannot pass for buttons.
constexpr platform::Color kHeading{0.96f, 0.85f, 0.23f, 1};

class ScreenBuilder {
 public:
  ScreenBuilder(Scene& scene, ScreenWidgets& widgets) : scene_(scene), widgets_(widgets) {}

  // A screen that covers everything: its background takes the presses that
  // would otherwise reach the cube beneath.
  Object& fullScreen(std::string name, bool active) {
    Object& screen = plain(std::move(name), active);
    widgets_.backgrounds.push_back(&screen.addComponent<Panel>(kDark));
    return screen;
  }
  Object& plain(std::string name, bool active) {
    Object& screen = scene_.createObject(std::move(name));
    screen.setActive(active);
    return screen;
  }
  Label& label(Object& screen, std::string name, std::string text = {}) {
    return scene_.createObject(std::move(name), &screen).addComponent<Label>(std::move(text));
  }
  // A button whose caption is a label on a child object; dark text reads on
  // the light buttons and on every progress colour of the grid.
  Button& button(Object& screen, std::string name, std::string caption = {}) {
    Object& object = scene_.createObject(std::move(name), &screen);
    Button& made = object.addComponent<Button>();
    made.tint = kButtonTint;
    Label& text =
        scene_.createObject(object.name() + "Tekst", &object).addComponent<Label>(std::move(caption));
    text.color = kDark;
    text.inkInside = true;
    return made;
  }
  Panel& panel(Object& screen, std::string name, platform::Color colour) {
    return widget<Panel>(screen, std::move(name), colour);
  }
  template <class W, class... Args>
  W& widget(Object& screen, std::string name, Args&&... args) {
    return scene_.createObject(std::move(name), &screen).addComponent<W>(std::forward<Args>(args)...);
  }

 private:
  Scene& scene_;
  ScreenWidgets& widgets_;
};

// A button bound to one of Menu's operations, under that operation's name.
void bindTo(Button& button, Menu& menu, const char* operation, void (Menu::*run)()) {
  button.bind(operation, [&menu, run] { (menu.*run)(); });
}
void bindTo(Button& button, Menu& menu, const char* operation, int argument,
            void (Menu::*run)(std::int32_t)) {
  button.bind(operation, argument, [&menu, run](int n) { (menu.*run)(n); });
}

// Back to the game from the menu or the level grid. After a solve the cubes
// have flown away, so the end screen shows again: its buttons lead on.
void bindBackToGame(Button& button, Menu& menu, const Eindespel& eindespel) {
  button.bind("NaarSpel", [&menu, &eindespel] {
    menu.NaarSpel();
    if (eindespel.celebrated()) menu.Eindscherm->setActive(true);
  });
}

// Closing the rules goes back to where they were opened: over the cube on a
// first run, or to the menu, which NaarUitleg hid.
void bindRulesClose(Button& button, Menu& menu) {
  button.bind("hide:Uitlegscherm", [&menu] {
    menu.Uitlegscherm->setActive(false);
    if (!menu.KubusSpel->activeSelf()) menu.Beeldscherm->setActive(true);
  });
}

void buildPlayButtons(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, Object& knopscherm) {
  Button& restart = b.button(knopscherm, "HerstartKnop");
  bindTo(restart, menu, "HerstartSpel", &Menu::HerstartSpel);
  menu.RestartGameText = restart.caption();
  Button& newGame = b.button(knopscherm, "NieuwSpelKnop");
  bindTo(newGame, menu, "NieuwSpel", &Menu::NieuwSpel);
  menu.NewGameText = newGame.caption();
  Button& toMenu = b.button(knopscherm, "MenuKnop", "MENU");
  bindTo(toMenu, menu, "NaarMenu", &Menu::NaarMenu);
  Button& undo = b.button(knopscherm, "ZetTerugKnop",
                          std::string(ownCaptionsFor(knopscherm.scene().platform().systemLanguage()).undo));
  auto& boardKeeper = knopscherm.addComponent<BoardKeeper>();
  boardKeeper.button = &undo;
  undo.bind("ZetTerug", [&boardKeeper] { boardKeeper.ZetTerug(); });
  // Undo in the corner where a thumb rests, beside the restart it can undo.
  w.playButtons = {&undo, &restart, &newGame, &toMenu};

  auto& caption = knopscherm.addComponent<PlayCaption>();
  caption.menu = &menu;
  caption.puzzle = w.playPuzzle = &b.label(knopscherm, "SpelNummer");
  caption.level = w.playLevel = &b.label(knopscherm, "SpelNiveau");
  w.playLevel->color = kHeading;
}

// The grid's title names the level it shows, and a ring marks the puzzle
// being played when it is one of them.
void showLevelOnGrid(ScreenWidgets& w, const Menu& menu, int level) {
  const std::array captions{menu.EasyMeer, menu.MediumMeer, menu.HardMeer, menu.EvilMeer};
  if (isLevel(level)) w.gridTitle->text = captions[level - 1]->text;
  w.markedSlot = Menu::Keuze - menu.PlusFactor;
  w.currentMark->object().setActive(w.markedSlot >= 1 && w.markedSlot <= kPuzzlesPerLevel);
  placeCurrentMark(w);
}

void buildMenuScreen(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, const Eindespel& eindespel,
                     Object& screen) {
  menu.YouPlayText = w.youPlay = &b.label(screen, "YouPlayText");
  menu.GameLevelText = w.gameLevel = &b.label(screen, "GameLevelText");

  const std::array<Button**, 4> levelFields{&menu.SpellenLevel1, &menu.SpellenLevel2, &menu.SpellenLevel3,
                                            &menu.SpellenLevel4};
  const std::array<Label**, 4> levelCaptions{&menu.EasyMeer, &menu.MediumMeer, &menu.HardMeer,
                                             &menu.EvilMeer};
  for (int level = 1; level <= 4; ++level) {
    Button& button = b.button(screen, "SpellenLevel" + std::to_string(level));
    button.bind("KleurSpel", level, [&menu, &w](int n) {
      menu.KleurSpel(n);
      showLevelOnGrid(w, menu, n);
    });
    *levelFields[level - 1] = &button;
    *levelCaptions[level - 1] = button.caption();
    w.levelButtons[level - 1] = &button;
  }

  auto command = [&](std::string name, const char* operation, void (Menu::*run)(), Label** caption,
                     std::string fixedCaption = {}) {
    Button& button = b.button(screen, std::move(name), std::move(fixedCaption));
    bindTo(button, menu, operation, run);
    if (caption) *caption = button.caption();
    w.menuCommands.push_back(&button);
  };
  command("TerugNaarSpelKnop", "NaarSpel", &Menu::NaarSpel, &menu.BackToGameBeeldText);
  bindBackToGame(*w.menuCommands.back(), menu, eindespel);
  command("UitlegKnop", "NaarUitleg", &Menu::NaarUitleg, &menu.HowToPlayText);
  command("AndereSpellenKnop", "NaarDravonScherm", &Menu::NaarDravonScherm, &menu.DravonSpellenText);
  command("RateKnop", "NaarRateUs", &Menu::NaarRateUs, &menu.RateText);
  command("PrivacyKnop", "NaarPrivacyPolicy", &Menu::NaarPrivacyPolicy, nullptr, "PRIVACY");
  // Media signs, understood in every language: back to the start of this
  // puzzle, and on to the next one.
  command("MenuHerstartKnop", "HerstartSpel", &Menu::HerstartSpel, nullptr, "\u25AE\u25C0\u25C0");
  command("MenuNieuwSpelKnop", "NieuwSpel", &Menu::NieuwSpel, nullptr, "\u25B6\u25B6\u25AE");
  w.mediaSigns = {w.menuCommands.end()[-2], w.menuCommands.end()[-1]};
  // Only a program that may end itself offers to; the store is saved first.
  if (platform::Platform& host = screen.scene().platform(); host.canQuit()) {
    Button& quit = b.button(screen, "AfsluitenKnop", std::string(ownCaptionsFor(host.systemLanguage()).quit));
    quit.bind("Afsluiten", [&host] { host.quit(); });
    w.menuCommands.push_back(&quit);
  }
}

// The level's buttons scroll beneath the header (title, way back, legend),
// which is made after them so that it covers those scrolled under it.
void buildGridScreen(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, const Eindespel& eindespel,
                     Object& screen) {
  w.gridScroll = &b.widget<platform::ScrollArea>(screen, "SpellenRol");
  // Beneath the buttons, so that only its ring shows around the marked one.
  w.currentMark = &b.panel(screen, "HuidigSpel", {1, 1, 1, 1});
  for (int k = 1; k <= 250; ++k) {
    Button& button = b.button(screen, "Spel" + std::to_string(k), std::to_string(k));
    bindTo(button, menu, "KiesSpecifiek", k, &Menu::KiesSpecifiek);
    menu.SpelArray[k] = w.gridButtons[k - 1] = &button;
  }

  w.gridHeader = &b.panel(screen, "SpellenKop", kDark);
  w.gridTitle = &b.label(screen, "NiveauTitel");
  w.gridTitle->color = kHeading;
  w.gridTitle->align = Label::Align::Left;
  w.gridBack = &b.button(screen, "SpellenTerugKnop", "BACK TO GAME");
  bindBackToGame(*w.gridBack, menu, eindespel);
  menu.BackToGameSpellenText = w.gridBack->caption();
  // The swatches show the progress colours as the grid's faces show them.
  const std::array<platform::Color, 3> colours{menu.speelKleur, menu.gespeeldKleur, menu.uitKleur};
  const std::array<Label**, 3> legendFields{&menu.unplayedtext, &menu.playedtext, &menu.finishedtext};
  const std::array<const char*, 3> legendNames{"unplayedtext", "playedtext", "finishedtext"};
  for (int i = 0; i < 3; ++i) {
    w.legendSwatches[i] = &b.panel(screen, std::string(legendNames[i]) + "Kleur", tinted(colours[i]));
    *legendFields[i] = w.legendTexts[i] = &b.label(screen, legendNames[i]);
    w.legendTexts[i]->align = Label::Align::Left;
  }
}

void buildRulesScreen(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, Object& screen) {
  menu.StartText = w.start = &b.label(screen, "StartText");
  w.start->color = kHeading;
  w.start->align = Label::Align::Left;
  w.startRule = &b.panel(screen, "StartStreep", kHeading);
  menu.HelloText = w.hello = &b.label(screen, "HelloText");
  w.hello->align = Label::Align::Left;
  menu.VoorbeeldText = w.voorbeeld = &b.label(screen, "VoorbeeldText");
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      Panel& square = b.panel(screen, "Voorbeeld" + std::to_string(4 * r + c + 1), {1, 1, 1, 1});
      square.swatch = looks::tileOf(kExampleFace[r][c], false);
      w.example[4 * r + c] = &square;
    }
  menu.WebsiteText = w.website = &b.label(screen, "WebsiteText");
  w.rulesClose = &b.button(screen, "UitlegSluitKnop");
  bindRulesClose(*w.rulesClose, menu);
  menu.TextSluit = w.rulesClose->caption();
}

void buildEndScreen(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, Eindespel& eindespel, Object& screen) {
  menu.JeHebtUit = w.solved = &b.label(screen, "JeHebtUit");
  Button& newGame = b.button(screen, "EindNieuwSpelKnop");
  bindTo(newGame, menu, "NieuwSpel", &Menu::NieuwSpel);
  menu.NewGameEindtext = newGame.caption();
  Button& toMenu = b.button(screen, "EindMenuKnop", "MENU");
  bindTo(toMenu, menu, "NaarMenu", &Menu::NaarMenu);
  // One more round of the celebration, for the fun of it, where it shows:
  // the solved cube whole again in place of the end screen, then the dance.
  Button& dance = b.button(screen, "DansKnop", "\\o/");
  dance.bind("DansSpelEinde", [&menu, &eindespel] {
    putCubesBack(eindespel.feestArray);
    menu.Eindscherm->setActive(false);
    eindespel.Kubusspel->setActive(true);
    eindespel.DansSpelEinde();
  });
  w.endButtons = {&newGame, &toMenu, &dance};
}

void buildOtherGamesScreen(ScreenBuilder& b, ScreenWidgets& w, Menu& menu, Object& screen) {
  for (int n = 1; n <= 8; ++n) {
    Button& game = b.button(screen, "DravonSpel" + std::to_string(n), "GAME " + std::to_string(n));
    bindTo(game, menu, "NaarDravonSpel", n, &Menu::NaarDravonSpel);
    w.otherGames[n - 1] = &game;
  }
  w.otherGamesBack = &b.button(screen, "DravonTerugKnop", "MENU");
  bindTo(*w.otherGamesBack, menu, "TerugnaarBeeldscherm", &Menu::TerugnaarBeeldscherm);
}

}  // namespace

Screens buildScreens(Scene& scene, Menu& menu, Eindespel& eindespel, Object& kubusSpel) {
  auto widgets = std::make_shared<ScreenWidgets>();
  ScreenWidgets& w = *widgets;
  ScreenBuilder b(scene, w);
  w.camera = scene.mainCamera();
  menu.KubusSpel = &kubusSpel;
  // The cube turns and zooms by touch while it is shown.
  kubusSpel.addComponent<Rotatie>();

  // Created in drawing order: later screens lie over earlier ones. Start-up
  // hides the menu on both paths; a first run shows the cube with its play
  // buttons, a resumed game shows them through NaarSpel.
  menu.Knopscherm = &b.plain("Knopscherm", true);
  buildPlayButtons(b, w, menu, *menu.Knopscherm);
  menu.Beeldscherm = &b.fullScreen("Beeldscherm", true);
  buildMenuScreen(b, w, menu, eindespel, *menu.Beeldscherm);
  menu.Spellenscherm = &b.fullScreen("Spellenscherm", false);
  buildGridScreen(b, w, menu, eindespel, *menu.Spellenscherm);
  menu.DravonSpellenScherm = &b.fullScreen("DravonSpellenScherm", false);
  buildOtherGamesScreen(b, w, menu, *menu.DravonSpellenScherm);
  menu.Eindscherm = &b.fullScreen("Eindscherm", false);
  buildEndScreen(b, w, menu, eindespel, *menu.Eindscherm);
  // Uppermost: on a first run the rules appear over the cube and its buttons.
  menu.Uitlegscherm = &b.fullScreen("Uitlegscherm", false);
  buildRulesScreen(b, w, menu, *menu.Uitlegscherm);

  // Back (Escape) leaves the uppermost screen by its own way back.
  GoBack& back = b.plain("Terugweg", true).addComponent<GoBack>();
  back.ways = {{menu.Uitlegscherm, w.rulesClose},
               {menu.Eindscherm, w.endButtons[1]},
               {menu.DravonSpellenScherm, w.otherGamesBack},
               {menu.Spellenscherm, w.gridBack},
               {menu.Beeldscherm, w.menuCommands[0]},
               {menu.Knopscherm, w.playButtons[3]}};

  scene.setLayout(
      [widgets](platform::Vec2 size, float pixelRatio) { layOutScreens(*widgets, size, pixelRatio); });
  return {menu.Eindscherm, menu.Knopscherm->component<PlayCaption>(),
          menu.Knopscherm->component<BoardKeeper>()};
}

}  // namespace velquor
