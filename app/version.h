// What every program prints for --version: the project's version (CMake's
// project version) and, when built from a git checkout, the commit.
#pragma once

#include <string>

namespace velquor {

// "velquor 0.1.0 (commit 0123456789ab)\n", or without the commit when the
// sources were no checkout.
std::string versionLine(const std::string& program);

}  // namespace velquor
