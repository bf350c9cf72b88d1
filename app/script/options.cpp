/*
 * Turns the command line into options in one pass from left to right. Values for the language,
 * seed and size go through small readers that check form and range. Each complaint ends in reject,
 * which throws Malformed with the usage text added, so the first bad argument stops the reading.
 */
#include "app/script/options.h"

#include <cctype>
#include <string_view>

#include "app/script/failure.h"
#include "app/script/numbers.h"

namespace velquor::script {

namespace {
[[noreturn]] void reject(const std::string& why) { throw Malformed(why + "\n" + kUsage); }

// A two-letter code in lower case, or "unknown" for a language the system
// cannot tell (the host then reports none).
std::string readLanguage(std::string_view code) {
  if (code == "unknown") return {};
  // islower needs a value that fits an unsigned char, hence the casts. "nl" passes, while "NL" and
  // "nld" do not.
  const bool twoLetters = code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
                          std::islower(static_cast<unsigned char>(code[1]));
  if (!twoLetters) reject("--lang " + std::string(code) + ": expected a two-letter code or unknown");
  return std::string(code);
}

std::uint64_t readSeed(std::string_view text) {
  // Read as signed so that -1 is refused rather than wrapped; the largest seed is therefore
  // 9223372036854775807.
  const auto seed = readInteger(text);
  if (!seed || *seed < 0) reject("--seed " + std::string(text) + ": expected a whole number of 0 or more");
  return static_cast<std::uint64_t>(*seed);
}

platform::Vec2 readSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // In "1080x1920" the x is at 4, which gives 1080 and 1920. Without an x this takes the whole
  // text and the absent height refuses it below; in "1x2x3" the height text is "2x3", which is no
  // number.
  const auto width = readInteger(text.substr(0, cross));
  const auto height = cross == std::string_view::npos ? std::nullopt : readInteger(text.substr(cross + 1));
  // Larger than any screen (and any GL drawable) is a mistake, not a size.
  constexpr std::int64_t kLargest = 16384;
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest)
    reject("--size " + std::string(text) + ": expected WxH in pixels up to 16384 each, such as 1080x1920");
  return {static_cast<float>(*width), static_cast<float>(*height)};
}
}  // namespace

Options parseOptions(std::span<const char* const> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool takesValue =
        argument == "--store" || argument == "--lang" || argument == "--seed" || argument == "--size";
    if (takesValue) {
      if (i + 1 == arguments.size()) reject(std::string(argument) + ": a value must follow");
      // Takes the next argument whatever it looks like, so "--seed -1" reaches readSeed and is
      // refused there. A repeated option overwrites the earlier value.
      const std::string_view value = arguments[++i];
      if (argument == "--store") options.storePath = std::string(value);
      if (argument == "--lang") options.language = readLanguage(value);
      if (argument == "--seed") options.seed = readSeed(value);
      if (argument == "--size") options.screenSize = readSize(value);
    } else if (argument == "--version") {
      // Reading goes on, so a bad argument after --version is still refused.
      options.version = true;
    } else if (argument.starts_with("-")) {
      reject("unknown option " + std::string(argument));
    } else if (options.scriptPath) {
      reject("more than one script: " + *options.scriptPath + " and " + std::string(argument));
    } else {
      options.scriptPath = std::string(argument);
    }
  }
  return options;
}

}  // namespace velquor::script
