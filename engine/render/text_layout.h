// Lays out a label's UTF-8 text in its rectangle. Words wrap when a line is
// wider than the rectangle. A single "\n" breaks the line where the text fits
// that way; where it would not, it is only a place the line may break (a
// space, or after a "-" a hyphen that shows only at a break), so texts whose
// breaks suit one language fit their box in every other. Breaks in a row
// ("\n\n") always hold. The size shrinks only when neither fits (down to a
// legible minimum); with `inkInside` a text fits only when every glyph as
// drawn stays inside the rectangle. Lines are centred vertically and aligned left, centre or
// right; glyph positions are whole pixels.
#pragma once

#include <string>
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

// The lines a text is set in, and the size that lets them fit.
struct FittedText {
  int pixelSize = 0;
  std::vector<std::u32string> lines;
};

FittedText fitText(const FontMetrics& metrics, std::u32string_view text, const platform::Rect& rect,
                   float fontSize, bool inkInside = false);

struct TextLayout {
  int pixelSize = 0;  // the size the text is drawn at
  std::vector<GlyphQuad> quads;
};

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const platform::Rect& rect, float fontSize,
                      platform::Label::Align align, bool inkInside = false);

}  // namespace velquor::render
