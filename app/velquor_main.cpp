// The desktop game: parses the command line and runs "Spel1" in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/desktop/desktop_game.h"
#include "scene/spel1.h"

int main(int argc, char** argv) {
  using namespace velquor;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const desktop::ParsedOptions parsed = desktop::parseOptions(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "velquor: %s (see velquor --help)\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(desktop::optionsHelp("velquor").c_str(), stdout);
    return 0;
  }
  const desktop::GameDescription game{
      "Velquor", VELQUOR_FONT_PATH, {{std::string(kSpel1), buildSpel1}}, std::string(kSpel1)};
  return desktop::runDesktopGame(game, parsed.options);
}
