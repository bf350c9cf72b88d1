// The desktop game: Velquor on the desktop backend, in a window or full screen.
#include "app/velquor_game.h"
#include "app/version.h"
#include "engine/desktop/loop.h"

int main(int argc, char** argv) {
  velquor::platform::GameDescription game = velquor::velquorGame();
  game.version = velquor::versionLine("velquor");
  return velquor::desktop::run(game, argc, argv);
}
