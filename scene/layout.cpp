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

// The cube's camera frame per pixel of the short side of the space left to
// the cube: on a 9:16 phone the frame is the whole screen.
constexpr float kCubeFrameShare = 16.0f / 9.0f;

// Portrait: the caption at the top, the play buttons in a row along the
// bottom, the cube between. Landscape: the caption and the buttons in a
// column at the right, the cube beside them. The cube is sized to the short
// side of its space.
void layOutPlay(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  const float font = 0.035f * s;
  Rect cubeSpace;
  if (f.portrait) {
    const float barWidth = std::min(f.column.width, 1.2f * s);
    const Rect bar{(f.width - barWidth) / 2, 0.02f * s, barWidth, 0.12f * s};
    placeAll(w.playButtons, bar, 4, 1, 0.02f * s, font);
    const Rect caption{f.column.x, f.height - 0.13f * s, f.column.width, 0.11f * s};
    place(*w.playPuzzle, cell(caption, 1, 2, 0, 0), 0.045f * s);
    place(*w.playLevel, cell(caption, 1, 2, 1, 0), 0.035f * s);
    cubeSpace = {0, bar.y + bar.height, f.width, caption.y - bar.y - bar.height};
  } else {
    const float side = std::min(0.3f * f.width, 0.55f * s);
    const float margin = 0.03f * s;
    const Rect column{f.width - side - margin, margin, side, f.height - 2 * margin};
    const Rect caption{column.x, column.y + column.height - 0.16f * s, column.width, 0.16f * s};
    place(*w.playPuzzle, cell(caption, 1, 2, 0, 0), 0.045f * s);
    place(*w.playLevel, cell(caption, 1, 2, 1, 0), 0.035f * s);
    const Rect buttons{column.x, column.y, column.width, std::min(0.5f * s, caption.y - column.y - margin)};
    placeAll(w.playButtons, buttons, 1, 4, 0.03f * s, font);
    cubeSpace = {0, 0, column.x - margin, f.height};
  }
  const float frameSide = kCubeFrameShare * std::min(cubeSpace.width, cubeSpace.height);
  const platform::Vec2 centre = cubeSpace.centre();
  w.camera->frame = {centre.x - frameSide / 2, centre.y - frameSide / 2, frameSide, frameSide};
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
  // Signs, not words: they read at the size of a heading.
  for (Button* sign : w.mediaSigns) sign->caption()->fontSize = 0.07f * s;
}

// The smallest target a finger can hit reliably, in CSS pixels (WCAG 2.2's
// minimum target size).
constexpr float kSmallestTarget = 24;

// The title and the way back on top, the legend beneath, then the grid. When
// the grid's rows do not all fit at a height a finger can hit, the grid
// scrolls beneath the header.
void layOutGrid(const ScreenWidgets& w, const Frame& f, float pixelRatio) {
  const float s = f.shortSide;
  const float margin = 0.02f * s;
  const Rect header{f.column.x, f.height - margin - 0.11f * s, f.column.width, 0.11f * s};
  place(*w.gridTitle, {header.x, header.y, 0.5f * header.width, header.height}, 0.06f * s);
  place(*w.gridBack, {header.x + 0.55f * header.width, header.y, 0.45f * header.width, header.height},
        0.035f * s);
  const Rect legend{f.column.x, header.y - margin - 0.06f * s, f.column.width, 0.06f * s};
  for (std::size_t i = 0; i < w.legendTexts.size(); ++i) {
    const Rect pair = cell(legend, 3, 1, i, margin);
    w.legendSwatches[i]->rect = {pair.x, pair.y, pair.height, pair.height};
    const Rect text{pair.x + 1.2f * pair.height, pair.y, pair.width - 1.2f * pair.height, pair.height};
    place(*w.legendTexts[i], text, 0.03f * s);
  }
  const float viewTop = legend.y - margin;
  w.gridHeader->rect = {0, viewTop, f.width, f.height - viewTop};
  w.gridScroll->rect = {0, 0, f.width, viewTop};

  const float smallest = kSmallestTarget * pixelRatio;
  const float gap = std::max(0.006f * s, 0.1f * smallest);
  const auto count = static_cast<int>(w.gridButtons.size());
  int columns = f.portrait ? 10 : 25;
  if ((f.column.width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns) < smallest)
    columns = 10;
  const int rows = (count + columns - 1) / columns;
  const float fitted = (viewTop - 2 * margin - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  const float rowHeight = std::max(fitted, smallest);
  const float height = rowHeight * static_cast<float>(rows) + gap * static_cast<float>(rows - 1);
  w.gridScroll->range = std::max(0.0f, height + 2 * margin - viewTop);
  w.gridScroll->offset = std::min(w.gridScroll->offset, w.gridScroll->range);
  const Rect grid{f.column.x, viewTop - margin - height + w.gridScroll->offset, f.column.width, height};
  const Rect first = cell(grid, columns, rows, 0, gap);
  placeAll(w.gridButtons, grid, columns, rows, gap, std::min(0.5f * first.height, 0.35f * first.width));
  placeCurrentMark(w);
}

void layOutRules(const ScreenWidgets& w, const Frame& f) {
  const float s = f.shortSide;
  const float reading = 0.04f * s;
  const Rect text = readingWidth(f.band(0.62f, 0.90f), reading, kReadingEms);
  place(*w.start, {text.x, 0.92f * f.height, text.width, 0.06f * f.height}, 0.08f * s);
  w.startRule->rect = {text.x, 0.915f * f.height, text.width, std::max(2.0f, 0.006f * s)};
  place(*w.hello, text, reading);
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

void placeCurrentMark(const ScreenWidgets& w) {
  if (w.markedSlot < 1 || w.markedSlot > static_cast<int>(w.gridButtons.size())) return;
  const Rect button = w.gridButtons[static_cast<std::size_t>(w.markedSlot - 1)]->rect;
  const float ring = std::max(2.0f, 0.12f * std::min(button.width, button.height));
  w.currentMark->rect = {button.x - ring, button.y - ring, button.width + 2 * ring, button.height + 2 * ring};
}

void layOutScreens(const ScreenWidgets& w, Vec2 screenSize, float pixelRatio) {
  const Frame f(screenSize);
  for (platform::Panel* background : w.backgrounds) background->rect = {0, 0, f.width, f.height};
  layOutPlay(w, f);
  layOutMenu(w, f);
  layOutGrid(w, f, pixelRatio);
  layOutRules(w, f);
  layOutEnd(w, f);
  layOutOtherGames(w, f);
}

}  // namespace velquor
