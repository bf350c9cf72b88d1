#include "scene/cube.h"

#include <string>
#include <vector>

#include "looks/looks.h"
#include "platform/platform.h"
#include "play/cube_cursor.h"
#include "play/key_turns.h"
#include "play/klikkleur.h"

namespace velquor {

namespace {
using platform::Vec3;

constexpr float kGridCentre = 1.5f;  // the block's centre on each grid axis
constexpr float kCubeSize = 0.9f;    // below the unit spacing, so a gap shows between cubes

// Turned about y, then x, so that the front, right and top faces show at once.
constexpr float kStartTurnY = 30;
constexpr float kStartTurnX = -25;

Vec3 placeInBlock(int n) {
  const GridPoint place = kCubePlace[n];
  return Vec3(place.x, place.y, place.z) - Vec3(kGridCentre);
}

struct CubeLooks {
  std::array<const platform::Material*, Basisspel::kLookCount> start;
  std::vector<const platform::Material*> cycle;
};

CubeLooks createLooks(platform::Scene& scene) {
  CubeLooks made;
  const platform::Material* grey = &scene.createMaterial("Grijs", looks::tileOf(0, false));
  made.start[0] = grey;
  made.cycle.push_back(grey);
  for (int colour = 1; colour < Basisspel::kLookCount; ++colour) {
    made.start[colour] =
        &scene.createMaterial("Gegeven" + std::to_string(colour), looks::tileOf(colour, true));
    made.cycle.push_back(
        &scene.createMaterial("Kleur" + std::to_string(colour), looks::tileOf(colour, false)));
  }
  return made;
}
}  // namespace

Cube buildCube(platform::Scene& scene, Eindespel& eindespel) {
  Cube cube;
  cube.kubusSpel = &scene.createObject("KubusSpel");
  const CubeLooks cubeLooks = createLooks(scene);
  cube.aanvangKleur = cubeLooks.start;

  for (int n = 1; n <= kCubeCount; ++n) {
    platform::Object& kubus = scene.createObject("Kubus" + std::to_string(n), cube.kubusSpel);
    kubus.setLocalPosition(placeInBlock(n));
    kubus.setLocalScale(Vec3(kCubeSize));
    kubus.addComponent<platform::Renderer>(cubeLooks.start[0]);
    kubus.addComponent<platform::BoxCollider>();
    auto& klik = kubus.addComponent<Klikkleur>();
    klik.kubusNummer = n;
    klik.drukKleur = cubeLooks.cycle;
    klik.spelEinde = &eindespel;
    cube.kubussen[n] = &kubus;
  }

  // The keyboard's ways to play: a cursor over the cube, turns and zoom.
  cube.kubusSpel->addComponent<CubeCursor>().kubussen = cube.kubussen;
  cube.kubusSpel->addComponent<KeyTurns>();

  cube.kubusSpel->rotate({0, 1, 0}, kStartTurnY);
  cube.kubusSpel->rotate({1, 0, 0}, kStartTurnX);
  return cube;
}

void putCubesBack(const std::array<platform::Object*, kCubeCount + 1>& kubussen) {
  for (int n = 1; n <= kCubeCount; ++n) kubussen[n]->setLocalPosition(placeInBlock(n));
}

}  // namespace velquor
