/*
 * Fills the play screen's caption from Menu's labels.
 */
#include "scene/play_caption.h"

#include "board/basisspel.h"
#include "menu/menu.h"

namespace velquor {

// A null `board` counts as unsolved; the other pointers must be set.
void PlayCaption::start() {
  puzzle->text = board && board->solvedAtStart() ? menu->JeHebtUit->text : menu->YouPlayText->text;
  level->text = menu->GameLevelText->text;
}

}  // namespace velquor
