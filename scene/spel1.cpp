// Assembles "Spel1": the controller with the game's components, the camera,
// the cube and the screens, and the references between them.
#include "scene/spel1.h"

#include <typeindex>

#include "board/basisspel.h"
#include "board/opslag_spellen.h"
#include "game_end/eindespel.h"
#include "menu/announcer.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "play/board_keeper.h"
#include "play/cube_cursor.h"
#include "scene/cube.h"
#include "scene/play_caption.h"
#include "scene/screens.h"

namespace velquor {

namespace {
// On the -z axis looking along +z at the block, far enough for the whole cube
// to fit the width of a portrait screen.
constexpr float kCameraDistance = 12;
constexpr float kFieldOfView = 60;

void buildCamera(platform::Scene& scene) {
  platform::Object& eye = scene.createObject("Main Camera");
  eye.setLocalPosition({0, 0, -kCameraDistance});
  scene.setMainCamera(eye.addComponent<platform::Camera>(kFieldOfView));
}
}  // namespace

void buildSpel1(platform::Scene& scene) {
  // The load reads the Keuze that Menu's start-up sets; the set-up reads the
  // record the load puts in place.
  scene.setStartOrder({typeid(Menu), typeid(OpslagSpellen), typeid(Basisspel)});

  // Not under the cube: the dance hides the cube at its end, and hiding an
  // object would end the routines of the components on it.
  platform::Object& controller = scene.createObject("Spelbesturing");
  Menu& menu = controller.addComponent<Menu>();
  controller.addComponent<OpslagSpellen>();
  Basisspel& basisspel = controller.addComponent<Basisspel>();
  Eindespel& eindespel = controller.addComponent<Eindespel>();

  buildCamera(scene);
  const Cube cube = buildCube(scene, eindespel);
  const Screens screens = buildScreens(scene, menu, eindespel, *cube.kubusSpel);

  basisspel.kubusArray = cube.kubussen;
  basisspel.aanvangKleur = cube.aanvangKleur;
  basisspel.SpelEinde = &eindespel;
  eindespel.Kubusspel = cube.kubusSpel;
  eindespel.Eindscherm = screens.Eindscherm;
  eindespel.feestArray = cube.kubussen;
  eindespel.SpelBasis = &basisspel;
  screens.playCaption->board = &basisspel;
  screens.undo->kubussen = cube.kubussen;

  // Last, so that it starts once the texts and the board are in place.
  Announcer& announcer = controller.addComponent<Announcer>();
  announcer.menu = &menu;
  announcer.board = &basisspel;
  announcer.cursor = cube.kubusSpel->component<CubeCursor>();
  announcer.kubussen = cube.kubussen;
}

}  // namespace velquor
