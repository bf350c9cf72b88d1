// The screens' layout, from the screen size alone. Vertical places are
// fractions of the height; fonts and fixed heights follow the short side, so
// portrait phones and landscape desktops both fit. The renderer wraps a text
// that is too wide and shrinks one that is too tall for its rectangle.
#include "scene/layout.h"

#include <algorithm>
#include <cstddef>

namespace velquor {

namespace {

using platform::Button;
using platform::Label;
using platform::Rect;
using platform::Vec2;

// The longest line of running text, in letter sizes: about sixty letters.
constexpr float kReadingEms = 32;

struct Frame {
  explicit Frame(Vec2 size)
      : width(size.x), height(size.y), shortSide(std::min(size.x, size.y)), portrait(size.y >= size.x) {
    // Wide screens keep their content in a centred column, so lines stay short.
    const float columnWidth = std::min(0.92f * width, 1.6f * shortSide);
    column = {(width - columnWidth) / 2, 0, columnWidth, height};
  }
  // A horizontal band of the column between two fractions of the height.
  Rect band(float bottom, float top) const {
    return {column.x, bottom * height, column.width, (top - bottom) * height};
  }
  float width, height, shortSide;
  bool portrait;
  Rect column;
};

// Cell `index` of `area` cut into `columns` x `rows`, row by row from the top left.
Rect cell(Rect area, int columns, int rows, std::size_t index, float gap) {
  const float w = (area.width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  const float h = (area.height - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  const auto column = static_cast<float>(static_cast<int>(index) % columns);
  const auto row = static_cast<float>(static_cast<int>(index) / columns);
  return {area.x + column * (w + gap), area.y + area.height - (row + 1) * h - row * gap, w, h};
}

// The middle `share` of a rectangle's width.
Rect centred(Rect area, float share) {
  return {area.x + area.width * (1 - share) / 2, area.y, area.width * share, area.height};
}

// A centred part of `area` no wider than `ems` letters of size `font`: long
// texts wrap into lines short enough to read on wide screens.
Rect readingWidth(Rect area, float font, float ems) {
  return centred(area, std::min(1.0f, ems * font / area.width));
}

void place(Label& label, Rect rect, float font) {
  label.rect = rect;
  label.fontSize = font;
}

void place(Button& button, Rect rect, float font) {
  button.rect = rect;
  if (Label* caption = button.caption()) place(*caption, rect, font);
}

template <class Buttons>
void placeAll(const Buttons& buttons, Rect area, int columns, int rows, float gap, float font) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    place(*buttons[i], cell(area, columns, rows, i, gap), font);
}

void layOutPlayButtons(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  const float barWidth = std::min(f.column.width, 1.2f * s);
  const Rect bar{(f.width - barWidth) / 2, 0.02f * s, barWidth, 0.12f * s};
  placeAll(w.playButtons, bar, 3, 1, 0.02f * s, 0.035f * s);
}

void layOutMenu(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  place(*w.youPlay, f.band(0.87f, 0.94f), 0.06f * s);
  place(*w.gameLevel, f.band(0.80f, 0.87f), 0.045f * s);
  const int levelColumns = f.portrait ? 2 : 4;
  placeAll(w.levelButtons, f.band(0.56f, 0.77f), levelColumns, 4 / levelColumns, 0.02f * s, 0.045f * s);
  const int commandColumns = f.portrait ? 2 : 4;
  const int commandRows = static_cast<int>((w.menuCommands.size() + commandColumns - 1) / commandColumns);
  placeAll(w.menuCommands, f.band(0.04f, 0.52f), commandColumns, commandRows, 0.02f * s, 0.04f * s);
}

void layOutGrid(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  const float margin = 0.02f * s;
  const Rect legend{f.column.x, f.height - margin - 0.06f * s, f.column.width, 0.06f * s};
  for (std::size_t i = 0; i < w.legendTexts.size(); ++i) {
    const Rect pair = cell(legend, 3, 1, i, margin);
    w.legendSwatches[i]->rect = {pair.x, pair.y, pair.height, pair.height};
    const Rect text{pair.x + 1.2f * pair.height, pair.y, pair.width - 1.2f * pair.height, pair.height};
    place(*w.legendTexts[i], text, 0.03f * s);
  }
  const Rect back{f.column.x, legend.y - margin - 0.12f * s, f.column.width, 0.12f * s};
  place(*w.gridBack, centred(back, 0.5f), 0.03f * s);

  const int columns = f.portrait ? 10 : 25;
  const int rows = static_cast<int>(w.gridButtons.size()) / columns;
  const Rect grid{f.column.x, margin, f.column.width, back.y - 2 * margin};
  const float gap = 0.006f * s;
  const Rect first = cell(grid, columns, rows, 0, gap);
  placeAll(w.gridButtons, grid, columns, rows, gap, std::min(0.5f * first.height, 0.35f * first.width));
}

void layOutRules(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  place(*w.start, f.band(0.93f, 0.98f), 0.05f * s);
  const float reading = 0.04f * s;
  place(*w.hello, readingWidth(f.band(0.62f, 0.92f), reading, kReadingEms), reading);
  place(*w.voorbeeld, f.band(0.55f, 0.60f), 0.035f * s);
  const float side = std::min(0.25f * f.height, 0.5f * f.width);
  const Rect face{(f.width - side) / 2, 0.54f * f.height - side, side, side};
  for (std::size_t i = 0; i < w.example.size(); ++i) w.example[i]->rect = cell(face, 4, 4, i, 0.04f * side);
  place(*w.website, f.band(0.20f, 0.26f), 0.035f * s);
  place(*w.rulesClose, centred(f.band(0.04f, 0.16f), 0.4f), 0.04f * s);
}

void layOutEnd(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  place(*w.solved, f.band(0.55f, 0.70f), 0.055f * s);
  place(*w.endButtons[0], centred(f.band(0.32f, 0.44f), 0.5f), 0.045f * s);
  place(*w.endButtons[1], centred(f.band(0.17f, 0.27f), 0.4f), 0.04f * s);
  place(*w.endButtons[2], centred(f.band(0.04f, 0.12f), 0.25f), 0.04f * s);
}

void layOutOtherGames(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  const int columns = f.portrait ? 2 : 4;
  placeAll(w.otherGames, f.band(0.22f, 0.92f), columns, 8 / columns, 0.02f * s, 0.04f * s);
  place(*w.otherGamesBack, centred(f.band(0.04f, 0.16f), 0.4f), 0.04f * s);
}

}  // namespace

void layOutScreens(const ScreenWidgets& w, Vec2 screenSize) {
  const Frame f(screenSize);
  for (platform::Panel* background : w.backgrounds) background->rect = {0, 0, f.width, f.height};
  layOutPlayButtons(w, f);
  layOutMenu(w, f);
  layOutGrid(w, f);
  layOutRules(w, f);
  layOutEnd(w, f);
  layOutOtherGames(w, f);
}

}  // namespace velquor
