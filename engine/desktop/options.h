// The desktop game's command line.
#pragma once

#include <string>
#include <vector>

namespace velquor::desktop {

struct DesktopOptions {
  int width = 0, height = 0;  // a window of this size (points); 0: full screen
  std::string language;       // empty: the system's
  std::string storePath;      // empty: the user's data folder
  bool mouseTouch = true;     // a mouse drag also acts as a finger
  bool reduceMotion = false;  // key turns jump instead of gliding
  int frames = 0;             // quit after this many frames and report figures
  bool logFrames = false;     // a log line for every frame drawn
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  DesktopOptions options;
  std::string error;  // empty when the command line is valid
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);
// The help text: the usage line, the game's `summary`, then every option.
std::string optionsHelp(const std::string& program, const std::string& summary);

}  // namespace velquor::desktop
