/*
 * Turns Back into at most one click per update: the first active screen's button.
 */
#include "scene/go_back.h"

#include "platform/platform.h"

namespace velquor {

void GoBack::update() {
  if (!platform().input().back) return;
  for (const auto& [screen, button] : ways)
    if (screen->activeInHierarchy()) {
      button->click();
      return;
    }
}

}  // namespace velquor
