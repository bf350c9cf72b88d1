/*
 * Gathers one JSON snapshot from the session, from class-wide game data such as Menu::Keuze, and
 * from components of the loaded scene. captureState looks up the scene, menu and puzzle loader
 * once, then passes those pointers on, so the helpers here must accept null for each of them.
 */
#include "app/script/state.h"

#include "app/script/board_state.h"
#include "app/script/menu_state.h"
#include "app/script/session.h"
#include "board/opslag_spellen.h"
#include "game_end/eindespel.h"
#include "menu/menu.h"

namespace velquor::script {

namespace {
// Takes the front match when several components exist; no scene and no match both give null.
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

// A menu whose KubusSpel is unset also yields null, just like a missing menu.
Json cubeRotation(const Menu* menu) {
  return menu && menu->KubusSpel ? toJson(menu->KubusSpel->rotation()) : Json(nullptr);
}

// Sums over every Eindespel, so two with 1 and 2 running routines give 3; without a scene it is 0,
// not null.
int dances(const engine::Scene* scene) {
  int running = 0;
  if (scene)
    for (const Eindespel* eindespel : scene->componentsOfType<Eindespel>())
      running += eindespel->runningRoutines();
  return running;
}
}  // namespace

Json captureState(const Session& session) {
  const engine::Scene* scene = session.engine().scene();
  const Menu* menu = first<Menu>(scene);
  const OpslagSpellen* opslag = first<OpslagSpellen>(scene);
  return Json{
      {"time", session.clock().time()},
      {"Keuze", Menu::Keuze},
      {"Spelnr", opslag ? Json(opslag->spelnr()) : Json(nullptr)},
      {"PlusFactor", menu ? Json(menu->PlusFactor) : Json(nullptr)},
      {"Spelwaarden", loadedRecord()},
      {"hetSpel", givens()},
      {"kubusGetal", board()},
      {"cubes", cubes(scene)},
      {"screens", screens(menu)},
      {"labels", labels(menu)},
      {"levelButtons", levelButtons(menu)},
      {"grid", grid(menu)},
      {"fov", fieldOfView(scene)},
      {"cubeRotation", cubeRotation(menu)},
      {"store", session.store().values()},
      {"saved", session.store().saved()},
      {"log", session.logSinceDump()},
      {"opened", session.openedSinceDump()},
      {"dances", dances(scene)},
  };
}

}  // namespace velquor::script
