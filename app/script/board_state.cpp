/*
 * Turns the class-wide tables and the scene's cubes into JSON, built afresh on each call without
 * changing the game; the three tables can be read with no scene loaded, while cubes() then gives
 * an empty list.
 */
#include "app/script/board_state.h"

#include <algorithm>

#include "board/basisspel.h"
#include "board/opslag_spellen.h"
#include "play/klikkleur.h"

namespace velquor::script {

namespace {
template <class Table>
Json tableOrNull(const Table& table) {
  return table ? Json(*table) : Json(nullptr);
}

// False for every cube before the first set-up. The range check comes before the indexing, so a
// kubusNummer outside the table also counts as not given.
bool isGiven(int cubeNumber) {
  const auto& hetSpel = Basisspel::hetSpel;
  return hetSpel && cubeNumber >= 0 && cubeNumber < static_cast<int>(hetSpel->size()) &&
         (*hetSpel)[cubeNumber] > 0;
}

// Null when the cube has no renderer or its renderer has no material.
Json look(const platform::Object& cube) {
  const auto* renderer = cube.component<platform::Renderer>();
  return renderer && renderer->material() ? Json(renderer->material()->look) : Json(nullptr);
}
}  // namespace

Json loadedRecord() { return tableOrNull(OpslagSpellen::Spelwaarden); }
Json givens() { return tableOrNull(Basisspel::hetSpel); }
Json board() { return tableOrNull(Klikkleur::kubusGetal); }

Json cubes(const engine::Scene* scene) {
  Json list = Json::array();
  if (!scene) return list;
  std::vector<Klikkleur*> inOrder = scene->componentsOfType<Klikkleur>();
  // Sorts this list of pointers only; the scene keeps its own order.
  std::ranges::sort(inOrder, {}, &Klikkleur::kubusNummer);
  for (const Klikkleur* cube : inOrder) {
    const platform::Object& object = cube->object();
    list.push_back({{"n", cube->kubusNummer},
                    {"active", object.activeInHierarchy()},
                    {"given", isGiven(cube->kubusNummer)},
                    {"volgorde", cube->Volgorde},
                    {"look", look(object)},
                    {"position", toJson(object.position())}});
  }
  return list;
}

}  // namespace velquor::script
