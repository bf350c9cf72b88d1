// Lays out a label's UTF-8 text in its rectangle: "\n" breaks a line, words
// wrap when a line is wider than the rectangle, and the size shrinks until the
// text fits (or reaches a legible minimum). Lines are centred vertically and
// aligned left, centre or right; glyph positions are whole pixels.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/glyph_atlas.h"
#include "platform/platform.h"

namespace velquor::render {

// One glyph's screen rectangle (pixels, y up) and its place in the bitmap (0..1).
struct GlyphQuad {
  float left, bottom, right, top;
  float u0, v0, u1, v1;  // at (left, top) and (right, bottom)
};

struct TextLayout {
  int pixelSize = 0;  // the size the text is drawn at
  std::vector<GlyphQuad> quads;
};

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const platform::Rect& rect, float fontSize,
                      platform::Label::Align align);

}  // namespace velquor::render
