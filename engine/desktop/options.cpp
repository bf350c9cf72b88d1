/*
 * Turns the command line into a DesktopOptions or one error message. parseOptions reads the
 * arguments from left to right, without the program name, and stops at the first error. The small
 * parsers write straight into the options while checking, so the options are meaningful only when
 * the error is empty.
 */
#include "engine/desktop/options.h"

#include <cctype>
#include <charconv>

namespace velquor::desktop {

namespace {

// True only when the whole text is a number in low..high: "60x" fails because parsing stops before
// the end. An out-of-range number is still written to `value`, so callers must heed the result.
bool parseCount(const std::string& text, int& value, int low, int high) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value >= low && value <= high;
}

// "540x960" splits at the first x into 540 and 960; "540x960x2" fails because "960x2" is not
// wholly a number.
bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  return x != std::string::npos && parseCount(text.substr(0, x), width, 64, 16384) &&
         parseCount(text.substr(x + 1), height, 64, 16384);
}

bool isLanguageCode(const std::string& code) {
  if (code.size() < 2 || code.size() > 3) return false;
  // The cast matters: islower is undefined for negative char values.
  for (char c : code)
    if (!std::islower(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  DesktopOptions& o = parsed.options;
  // A repeated option overwrites the earlier one, so the last wins.
  for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
    const std::string& option = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    const std::string value = hasValue ? arguments[i + 1] : std::string();
    // Returns whether a value follows, so the && after it skips the format check and the "needs"
    // message is not overwritten.
    auto needsValue = [&](const char* what) {
      if (!hasValue) parsed.error = option + " needs " + what;
      return hasValue;
    };
    if (option == "--help" || option == "-h") {
      o.help = true;
    } else if (option == "--version") {
      o.version = true;
    } else if (option == "--no-mouse-touch") {
      o.mouseTouch = false;
    } else if (option == "--reduce-motion") {
      o.reduceMotion = true;
    } else if (option == "--log-frames") {
      o.logFrames = true;
    } else if (option == "--windowed") {
      if (needsValue("a size such as 540x960") && !parseSize(value, o.width, o.height))
        parsed.error = "--windowed wants WIDTHxHEIGHT (64..16384 each), not '" + value + "'";
      // Steps over the value, so that it is not read as an option itself.
      ++i;
    } else if (option == "--lang") {
      if (needsValue("a language code such as nl") && !isLanguageCode(value))
        parsed.error = "--lang wants a lower-case language code such as nl, es or fr, not '" + value + "'";
      o.language = value;
      ++i;
    } else if (option == "--store") {
      if (needsValue("a file path") && value.empty()) parsed.error = "--store wants a file path";
      // Whatever follows is taken as the path, even if it starts with dashes.
      o.storePath = value;
      ++i;
    } else if (option == "--frames") {
      if (needsValue("a frame count") && !parseCount(value, o.frames, 1, 1000000))
        parsed.error = "--frames wants a count of 1..1000000, not '" + value + "'";
      ++i;
    } else {
      parsed.error = "unknown option '" + option + "'";
    }
  }
  return parsed;
}

// This list is written by hand: a new branch in parseOptions needs its line here, and changed
// limits or defaults need theirs updated.
std::string optionsHelp(const std::string& program, const std::string& summary) {
  return "Usage: " + program + " [OPTION]...\n" + summary +
         "\n"
         "\n"
         "  --windowed WxH     play in a window of W by H points instead of full screen\n"
         "  --lang CODE        use the texts of another language (nl, es, fr; others: English)\n"
         "  --store PATH       keep progress in the settings file PATH\n"
         "                     (default: the user's data folder, velquor/settings.db)\n"
         "  --no-mouse-touch   a mouse drag no longer acts as a finger (no turning the cube)\n"
         "  --reduce-motion    turns by key jump to their end instead of gliding\n"
         "  --frames N         quit after N frames and print timing figures on standard error\n"
         "  --log-frames       write a line on standard error for every frame drawn\n"
         "  --help             show this help\n"
         "  --version          show the version\n"
         "\n"
         "F11 switches between full screen and a window.\n"
         "Keys: Tab and Shift+Tab move between the buttons, Enter or Space presses one;\n"
         "the arrows move the cursor over the cube, Enter or Space taps its cube;\n"
         "Shift+arrows turn the cube, + and - zoom.\n";
}

}  // namespace velquor::desktop
