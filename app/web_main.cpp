// The web game: Velquor on the web backend, in the page's canvas.
#include "app/velquor_game.h"
#include "engine/web/loop.h"

int main() { return velquor::web::run(velquor::velquorGame()); }
