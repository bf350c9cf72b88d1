// A headless game with the real scene, plus what the menu tests do again and
// again: read a screen's flag, press a button as a finger would, look at the
// grid and the level buttons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu.h"
#include "platform/platform.h"
#include "progress/progress_keys.h"
#include "tests/support/headless_game.h"

namespace velquor::testing {

inline constexpr std::array<std::string_view, 7> kScreens{"Beeldscherm",        "Eindscherm", "Spellenscherm",
                                                          "KubusSpel",          "Knopscherm", "Uitlegscherm",
                                                          "DravonSpellenScherm"};

struct MenuGame : HeadlessGame {
  using HeadlessGame::HeadlessGame;

  // A resumed game of `puzzle` (the menu reads it from the store).
  void startPuzzle(int puzzle) {
    store.write(keys::kSpelkeus, puzzle);
    start();
  }
  Menu& menu() const { return find<Menu>(); }
  bool shown(std::string_view screen) const { return object(screen).activeSelf(); }
  std::array<bool, kScreens.size()> screenFlags() const {
    std::array<bool, kScreens.size()> flags{};
    for (std::size_t i = 0; i < kScreens.size(); ++i) flags[i] = shown(kScreens[i]);
    return flags;
  }
  void setAllScreens(bool active) const {
    for (std::string_view screen : kScreens) object(screen).setActive(active);
  }

  // The shown button bound to `target`, or null.
  platform::Button* button(std::string_view target) const {
    for (platform::Button* b : scene().componentsOfType<platform::Button>())
      if (b->target() == target && b->object().activeInHierarchy() && engine.widgetAt(b->rect.centre()) == b)
        return b;
    return nullptr;
  }
  // A finger taps the centre of that button; the test fails when none is shown.
  void click(std::string_view target) {
    platform::Button* b = button(target);
    ASSERT_NE(b, nullptr) << "no shown button bound to " << target;
    tap(b->rect.centre());
  }

  platform::Button& grid(int k) const { return *menu().SpelArray[k]; }
  std::string caption(int k) const { return grid(k).caption()->text; }
};

}  // namespace velquor::testing
