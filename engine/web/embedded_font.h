// The game's font, a subset of DejaVu Sans made at build time, compiled into
// the program so the page needs no file of its own for it.
#pragma once

#include <vector>

namespace velquor::web {

// The TrueType bytes.
std::vector<unsigned char> embeddedFont();

}  // namespace velquor::web
