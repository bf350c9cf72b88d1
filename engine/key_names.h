// The keys by name, as scripts and tests write them: "Tab", "Shift+Tab",
// "Enter", "Space", "Escape", "Left", "Right", "Up", "Down", "Shift+Left",
// "Shift+Right", "Shift+Up", "Shift+Down", "Plus", "Minus", and "Ctrl+Z" or
// "Backspace" for Undo.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace velquor::engine {

inline constexpr std::array<std::pair<std::string_view, platform::Key>, 12> kKeyNames{{
    {"Tab", platform::Key::Tab},
    {"Enter", platform::Key::Enter},
    {"Space", platform::Key::Space},
    {"Escape", platform::Key::Escape},
    {"Left", platform::Key::Left},
    {"Right", platform::Key::Right},
    {"Up", platform::Key::Up},
    {"Down", platform::Key::Down},
    {"Plus", platform::Key::Plus},
    {"Minus", platform::Key::Minus},
    {"Ctrl+Z", platform::Key::Undo},
    {"Backspace", platform::Key::Undo},
}};

// Shift goes with Tab and the arrows only.
inline std::optional<platform::KeyPress> keyNamed(std::string_view name) {
  constexpr std::string_view kShift = "Shift+";
  const bool shift = name.starts_with(kShift);
  if (shift) name.remove_prefix(kShift.size());
  for (const auto& [known, key] : kKeyNames) {
    if (known != name) continue;
    const bool shiftable = key == platform::Key::Tab || key == platform::Key::Left ||
                           key == platform::Key::Right || key == platform::Key::Up ||
                           key == platform::Key::Down;
    if (shift && !shiftable) return std::nullopt;
    return platform::KeyPress{key, shift};
  }
  return std::nullopt;
}

}  // namespace velquor::engine
