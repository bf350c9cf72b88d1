/*
 * Derives the focus order from the reading order, so both lists place a button alike.
 * readingOrder() gathers the reachable buttons, sorts them by top edge and then sorts each row by
 * left edge. Nothing is kept between calls.
 */
#include "engine/keyboard_focus.h"

#include <algorithm>

#include "engine/engine.h"

namespace velquor::engine {

namespace {
float top(const platform::Button* button) { return button->rect.y + button->rect.height; }
}  // namespace

bool takesFocus(const Engine& engine, const platform::Button& button) {
  return button.interactable && engine.reachable(button);
}

std::vector<const platform::Button*> focusOrder(const Engine& engine) {
  std::vector<const platform::Button*> buttons = readingOrder(engine);
  std::erase_if(buttons, [](const platform::Button* button) { return !button->interactable; });
  return buttons;
}

std::vector<const platform::Button*> readingOrder(const Engine& engine) {
  std::vector<const platform::Button*> buttons;
  if (!engine.scene()) return buttons;
  for (const platform::Widget* widget : engine.scene()->pressableWidgets())
    if (const auto* button = dynamic_cast<const platform::Button*>(widget);
        button && engine.reachable(*button))
      buttons.push_back(button);
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const platform::Button* a, const platform::Button* b) { return top(a) > top(b); });
  // Rows, each begun by its highest button, then each row left to right.
  auto rowStart = buttons.begin();
  for (auto it = buttons.begin(); it != buttons.end(); ++it) {
    const platform::Rect& leader = (*rowStart)->rect;
    // With y upwards, leader.y is the bottom edge: a leader from 100 to 140 keeps a button centred
    // at 110 in its row, and one centred at 95 begins the next.
    if ((*it)->rect.centre().y >= leader.y) continue;
    // Sorted only once the row is complete, because rowStart must point at the highest button
    // until then.
    std::stable_sort(rowStart, it, [](auto* a, auto* b) { return a->rect.x < b->rect.x; });
    rowStart = it;
  }
  // No later button closes the last row.
  std::stable_sort(rowStart, buttons.end(), [](auto* a, auto* b) { return a->rect.x < b->rect.x; });
  return buttons;
}

}  // namespace velquor::engine
