#include "scene/cube.h"

#include <string>
#include <vector>

#include "platform/platform.h"
#include "play/klikkleur.h"

namespace velquor {

namespace {
using platform::Vec3;

constexpr float kGridCentre = 1.5f;  // the block's centre on each grid axis
constexpr float kCubeSize = 0.9f;    // below the unit spacing, so a gap shows between cubes

// Turned about y, then x, so that the front, right and top faces show at once.
constexpr float kStartTurnY = 30;
constexpr float kStartTurnX = -25;

struct Looks {
  std::array<const platform::Material*, Basisspel::kLookCount> start;
  std::vector<const platform::Material*> cycle;
};

Looks createLooks(platform::Scene& scene) {
  Looks looks;
  const platform::Material* grey = &scene.createMaterial("Grijs", 0);
  looks.start[0] = grey;
  looks.cycle.push_back(grey);
  for (int colour = 1; colour < Basisspel::kLookCount; ++colour) {
    looks.start[colour] = &scene.createMaterial("Gegeven" + std::to_string(colour), colour, true);
    looks.cycle.push_back(&scene.createMaterial("Kleur" + std::to_string(colour), colour));
  }
  return looks;
}
}  // namespace

Cube buildCube(platform::Scene& scene, Eindespel& eindespel) {
  Cube cube;
  cube.kubusSpel = &scene.createObject("KubusSpel");
  const Looks looks = createLooks(scene);
  cube.aanvangKleur = looks.start;

  for (int n = 1; n <= kCubeCount; ++n) {
    platform::Object& kubus = scene.createObject("Kubus" + std::to_string(n), cube.kubusSpel);
    const GridPoint place = kCubePlace[n];
    kubus.setLocalPosition(Vec3(place.x, place.y, place.z) - Vec3(kGridCentre));
    kubus.setLocalScale(Vec3(kCubeSize));
    kubus.addComponent<platform::Renderer>(looks.start[0]);
    kubus.addComponent<platform::BoxCollider>();
    auto& klik = kubus.addComponent<Klikkleur>();
    klik.kubusNummer = n;
    klik.drukKleur = looks.cycle;
    klik.spelEinde = &eindespel;
    cube.kubussen[n] = &kubus;
  }

  cube.kubusSpel->rotate({0, 1, 0}, kStartTurnY);
  cube.kubusSpel->rotate({1, 0, 0}, kStartTurnX);
  return cube;
}

}  // namespace velquor
