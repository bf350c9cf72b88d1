// The command line of velquor-script:
//   velquor-script [--store PATH] [--lang CODE] [--seed N] [--size WxH] [SCRIPT]
//   velquor-script --version
#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/driver/headless_game.h"

namespace velquor::script {

// The game's options, the script to run, and whether to print the version.
struct Options : driver::Options {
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
