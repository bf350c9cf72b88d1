#include "app/driver/game_state.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "board/opslag_spellen.h"
#include "game_end/eindespel.h"
#include "looks/looks.h"
#include "menu/menu.h"
#include "platform/platform.h"

namespace velquor::driver {

namespace {
using platform::Button;
using platform::Label;
using platform::Object;

// ---- Engine values: floats as the shortest decimal that reads back as the
// same float, vectors and quaternions as arrays, colour sets as objects.

Json toJson(float value) {
  // 0.85f as 0.85 rather than 0.8500000238418579.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

Json toJson(platform::Vec3 value) { return Json::array({toJson(value.x), toJson(value.y), toJson(value.z)}); }

Json toJson(platform::Quat value) {
  return Json::array({toJson(value.x), toJson(value.y), toJson(value.z), toJson(value.w)});
}

Json toJson(platform::Color value) {
  return Json::array({toJson(value.r), toJson(value.g), toJson(value.b), toJson(value.a)});
}

Json toJson(const platform::ColorSet& value) {
  return Json{{"normal", toJson(value.normal)},     {"highlighted", toJson(value.highlighted)},
              {"pressed", toJson(value.pressed)},   {"selected", toJson(value.selected)},
              {"disabled", toJson(value.disabled)}, {"multiplier", toJson(value.multiplier)},
              {"fade", toJson(value.fade)}};
}

// ---- The board: the loaded record, the givens, the shared board and every cube.

template <class Table>
Json tableOrNull(const Table& table) {
  return table ? Json(*table) : Json(nullptr);
}

bool isGiven(int cubeNumber) {
  const auto& hetSpel = Basisspel::hetSpel;
  return hetSpel && cubeNumber >= 0 && cubeNumber < static_cast<int>(hetSpel->size()) &&
         (*hetSpel)[cubeNumber] > 0;
}

Json look(const Object& cube) {
  const auto* renderer = cube.component<platform::Renderer>();
  return renderer && renderer->material() ? Json(looks::colourOf(renderer->material()->tile)) : Json(nullptr);
}

// In cube-number order: n, active (shown, so press-cube can reach it), given,
// volgorde, look (the colour index its material shows) and world position.
Json cubes(const engine::Scene* scene) {
  Json list = Json::array();
  if (!scene) return list;
  std::vector<Klikkleur*> inOrder = scene->componentsOfType<Klikkleur>();
  std::ranges::sort(inOrder, {}, &Klikkleur::kubusNummer);
  for (const Klikkleur* cube : inOrder) {
    const Object& object = cube->object();
    list.push_back({{"n", cube->kubusNummer},
                    {"active", object.activeInHierarchy()},
                    {"given", isGiven(cube->kubusNummer)},
                    {"volgorde", cube->Volgorde},
                    {"look", look(object)},
                    {"position", toJson(object.position())}});
  }
  return list;
}

// ---- The menu: the screens' active flags, the labels' texts, the level
// buttons' colours and the level grid; null without a Menu.

constexpr std::pair<const char*, Button * Menu::*> kLevelButtons[] = {
    {"SpellenLevel1", &Menu::SpellenLevel1},
    {"SpellenLevel2", &Menu::SpellenLevel2},
    {"SpellenLevel3", &Menu::SpellenLevel3},
    {"SpellenLevel4", &Menu::SpellenLevel4},
};

// Each label's text, by field name.
Json labels(const HeadlessGame& game, const Menu* menu) {
  if (!menu) return nullptr;
  Json named = Json::object();
  for (const auto& [name, label] : game.labels())
    named[std::string(name)] = label ? Json(label->text) : Json(nullptr);
  return named;
}

// SpellenLevel1..4: each one's colour set.
Json levelButtons(const Menu* menu) {
  if (!menu) return nullptr;
  Json named = Json::object();
  for (const auto& [name, field] : kLevelButtons) {
    const Button* button = menu->*field;
    named[name] = button ? toJson(button->colors) : Json(nullptr);
  }
  return named;
}

// Each screen's own active flag, by field name.
Json screens(const HeadlessGame& game, const Menu* menu) {
  if (!menu) return nullptr;
  Json named = Json::object();
  const auto shown = game.screensShown();
  for (std::size_t i = 0; i < shown.size(); ++i) named[game.screens()[i]] = shown[i];
  return named;
}

Json gridButton(const Button* button) {
  if (!button) return nullptr;
  const Label* caption = button->caption();
  Json described = {{"caption", caption ? Json(caption->text) : Json(nullptr)}};
  described.update(toJson(button->colors));
  return described;
}

// Buttons 1..250: caption and colour set.
Json grid(const Menu* menu) {
  if (!menu) return nullptr;
  Json buttons = Json::array();
  for (std::size_t k = 1; k < menu->SpelArray.size(); ++k) buttons.push_back(gridButton(menu->SpelArray[k]));
  return buttons;
}

// ---- The rest of the scene.

template <class T>
const T* first(const engine::Scene* scene) {
  if (!scene) return nullptr;
  const auto found = scene->componentsOfType<T>();
  return found.empty() ? nullptr : found.front();
}

Json fieldOfView(const engine::Scene* scene) {
  const platform::Camera* camera = scene ? scene->mainCamera() : nullptr;
  return camera ? toJson(camera->fieldOfView) : Json(nullptr);
}

Json cubeRotation(const Menu* menu) {
  return menu && menu->KubusSpel ? toJson(menu->KubusSpel->rotation()) : Json(nullptr);
}
}  // namespace

Json captureState(const HeadlessGame& game) {
  const engine::Scene* scene = game.engine().scene();
  const Menu* menu = first<Menu>(scene);
  const OpslagSpellen* opslag = first<OpslagSpellen>(scene);
  return Json{
      {"time", game.clock().time()},
      {"Keuze", Menu::Keuze},
      {"Spelnr", opslag ? Json(opslag->spelnr()) : Json(nullptr)},
      {"PlusFactor", menu ? Json(menu->PlusFactor) : Json(nullptr)},
      {"Spelwaarden", tableOrNull(OpslagSpellen::Spelwaarden)},
      {"hetSpel", tableOrNull(Basisspel::hetSpel)},
      {"kubusGetal", tableOrNull(Klikkleur::kubusGetal)},
      {"cubes", cubes(scene)},
      {"screens", screens(game, menu)},
      {"labels", labels(game, menu)},
      {"levelButtons", levelButtons(menu)},
      {"grid", grid(menu)},
      {"fov", fieldOfView(scene)},
      {"cubeRotation", cubeRotation(menu)},
      {"store", game.store().values()},
      {"saved", game.store().saved()},
      {"log", game.logSinceMark()},
      {"opened", game.openedSinceMark()},
      {"dances", scene ? game.dances() : 0},
      {"focus", game.focus()},
      {"cursor", game.cursor()},
  };
}

}  // namespace velquor::driver
