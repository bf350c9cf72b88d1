#include "scene/cube.h"

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/parts.h"
#include "play/klikkleur.h"

namespace velquor {

namespace {
using platform::Vec3;

// A face as the player reads it: four rows of four cube numbers, and where
// row r, column c lies on the block's grid (0..3 on each axis).
struct Face {
  std::array<std::array<int, 4>, 4> rows;
  Vec3 (*place)(int r, int c);
};

// Every cube appears on one to three faces; the faces agree on shared cubes.
const std::array<Face, 6> kFaces{{
    {{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},  // A, front
     [](int r, int c) { return Vec3(c, 3 - r, 0); }},
    {{{{19, 42, 41, 29}, {22, 53, 54, 32}, {25, 55, 56, 35}, {28, 52, 51, 38}}},  // B, back
     [](int r, int c) { return Vec3(3 - c, 3 - r, 3); }},
    {{{{4, 17, 18, 19}, {8, 20, 21, 22}, {12, 23, 24, 25}, {16, 26, 27, 28}}},  // C, right
     [](int r, int c) { return Vec3(3, 3 - r, c); }},
    {{{{29, 30, 31, 1}, {32, 33, 34, 5}, {35, 36, 37, 9}, {38, 39, 40, 13}}},  // D, left
     [](int r, int c) { return Vec3(0, 3 - r, 3 - c); }},
    {{{{29, 41, 42, 19}, {30, 43, 44, 18}, {31, 45, 46, 17}, {1, 2, 3, 4}}},  // E, top
     [](int r, int c) { return Vec3(c, 3, 3 - r); }},
    {{{{13, 14, 15, 16}, {40, 47, 48, 26}, {39, 49, 50, 27}, {38, 51, 52, 28}}},  // F, bottom
     [](int r, int c) { return Vec3(c, 0, r); }},
}};

// Grid coordinates by cube number.
std::array<Vec3, kCubeCount + 1> gridCoordinates() {
  std::array<Vec3, kCubeCount + 1> coordinates{};
  for (const Face& face : kFaces)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) coordinates[face.rows[r][c]] = face.place(r, c);
  return coordinates;
}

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

  const auto coordinates = gridCoordinates();
  for (int n = 1; n <= kCubeCount; ++n) {
    platform::Object& kubus = scene.createObject("Kubus" + std::to_string(n), cube.kubusSpel);
    kubus.setLocalPosition(coordinates[n] - Vec3(kGridCentre));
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
