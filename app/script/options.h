// The command line of velquor-script:
//   velquor-script [--store PATH] [--lang CODE] [--seed N] [--size WxH] [SCRIPT]
//   velquor-script --version
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/math.h"

namespace velquor::script {

struct Options {
  std::optional<std::string> storePath;  // absent: an in-memory store that starts empty
  std::string language = "en";           // empty when the language cannot be told
  std::uint64_t seed = 1;
  platform::Vec2 screenSize{1080, 1920};
  std::optional<std::string> scriptPath;  // absent: standard input
  bool version = false;                   // print the version and run nothing
};

inline constexpr const char* kUsage =
    "usage: velquor-script [--store PATH] [--lang CODE] [--seed N] [--size WxH] [SCRIPT]\n"
    "       velquor-script --version";

// The arguments after the program name. Throws Malformed for an unknown
// option, a missing or bad value, or a second script.
Options parseOptions(std::span<const char* const> arguments);

}  // namespace velquor::script
