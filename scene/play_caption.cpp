/*
 * Fills the caption from the menu's labels when the component starts.
 */
#include "scene/play_caption.h"

#include "menu/menu.h"

namespace velquor {

void PlayCaption::start() {
  puzzle->text = menu->YouPlayText->text;
  level->text = menu->GameLevelText->text;
}

}  // namespace velquor
