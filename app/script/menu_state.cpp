/*
 * Describes a menu as JSON through tables that pair a name with a pointer to a Menu member. One
 * shared walk reads the listed members and hands those that are set to a small function that picks
 * out the flag, text or colours. The level grid is an array and has its own loop.
 */
#include "app/script/menu_state.h"

#include <utility>

#include "menu/menu.h"
#include "platform/platform.h"

namespace velquor::script {

namespace {
using platform::Button;
using platform::Label;
using platform::Object;

// The order of the rows is also the order of the keys in the result. Another Menu field appears
// there only once it has a row.
constexpr std::pair<const char*, Object * Menu::*> kScreens[] = {
    {"Beeldscherm", &Menu::Beeldscherm},
    {"Eindscherm", &Menu::Eindscherm},
    {"Spellenscherm", &Menu::Spellenscherm},
    {"KubusSpel", &Menu::KubusSpel},
    {"Knopscherm", &Menu::Knopscherm},
    {"Uitlegscherm", &Menu::Uitlegscherm},
    {"DravonSpellenScherm", &Menu::DravonSpellenScherm},
};

constexpr std::pair<const char*, Label * Menu::*> kLabels[] = {
    {"YouPlayText", &Menu::YouPlayText},
    {"GameLevelText", &Menu::GameLevelText},
    {"RestartGameText", &Menu::RestartGameText},
    {"NewGameText", &Menu::NewGameText},
    {"BackToGameBeeldText", &Menu::BackToGameBeeldText},
    {"EasyMeer", &Menu::EasyMeer},
    {"MediumMeer", &Menu::MediumMeer},
    {"HardMeer", &Menu::HardMeer},
    {"EvilMeer", &Menu::EvilMeer},
    {"HowToPlayText", &Menu::HowToPlayText},
    {"DravonSpellenText", &Menu::DravonSpellenText},
    {"BackToGameSpellenText", &Menu::BackToGameSpellenText},
    {"unplayedtext", &Menu::unplayedtext},
    {"playedtext", &Menu::playedtext},
    {"finishedtext", &Menu::finishedtext},
    {"JeHebtUit", &Menu::JeHebtUit},
    {"NewGameEindtext", &Menu::NewGameEindtext},
    {"RateText", &Menu::RateText},
    {"HelloText", &Menu::HelloText},
    {"StartText", &Menu::StartText},
    {"VoorbeeldText", &Menu::VoorbeeldText},
    {"WebsiteText", &Menu::WebsiteText},
    {"TextSluit", &Menu::TextSluit},
};

constexpr std::pair<const char*, Button * Menu::*> kLevelButtons[] = {
    {"SpellenLevel1", &Menu::SpellenLevel1},
    {"SpellenLevel2", &Menu::SpellenLevel2},
    {"SpellenLevel3", &Menu::SpellenLevel3},
    {"SpellenLevel4", &Menu::SpellenLevel4},
};

// Each named field of `menu` through `describe`, or null for an empty one.
template <class Field, std::size_t N, class Describe>
Json byName(const Menu* menu, const std::pair<const char*, Field * Menu::*> (&fields)[N], Describe describe) {
  if (!menu) return nullptr;
  Json named = Json::object();
  for (const auto& [name, field] : fields) {
    const Field* value = menu->*field;
    // An unset member keeps its key with null, so the set of keys does not depend on how the menu
    // is filled.
    named[name] = value ? describe(*value) : Json(nullptr);
  }
  return named;
}

Json gridButton(const Button* button) {
  if (!button) return nullptr;
  const Label* caption = button->caption();
  // The caption goes in first and update adds the colour keys beside it, which gives one flat
  // object.
  Json described = {{"caption", caption ? Json(caption->text) : Json(nullptr)}};
  described.update(toJson(button->colors));
  return described;
}
}  // namespace

Json screens(const Menu* menu) {
  // This is the screen's own flag, which can be true while an inactive parent hides the screen.
  return byName(menu, kScreens, [](const Object& screen) { return Json(screen.activeSelf()); });
}

Json labels(const Menu* menu) {
  return byName(menu, kLabels, [](const Label& label) { return Json(label.text); });
}

Json levelButtons(const Menu* menu) {
  return byName(menu, kLevelButtons, [](const Button& button) { return toJson(button.colors); });
}

Json grid(const Menu* menu) {
  if (!menu) return nullptr;
  Json buttons = Json::array();
  // Index 0 is left out, so button k stands at place k - 1 of the result, button 1 at 0. Unset
  // buttons become null and so keep the others in place.
  for (std::size_t k = 1; k < menu->SpelArray.size(); ++k) buttons.push_back(gridButton(menu->SpelArray[k]));
  return buttons;
}

}  // namespace velquor::script
