// The desktop game: Velquor on the desktop backend, in a window or full screen.
#include "app/velquor_game.h"
#include "engine/desktop/loop.h"

int main(int argc, char** argv) { return velquor::desktop::run(velquor::velquorGame(), argc, argv); }
