#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velquor::render {

namespace {

constexpr int kSmallestSize = 8;
// Room for a text's lines: ascenders and descenders may reach this far past
// the rectangle, as they do in a tightly set label.
constexpr float kHeightSlack = 1.15f;

// UTF-8 to codepoints; a malformed sequence becomes U+FFFD.
std::u32string decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : 0xFFFD);
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

struct Line {
  std::u32string text;
  float width;
};

float width(const FontMetrics& metrics, const std::u32string& text, float scale) {
  float total = 0;
  for (char32_t c : text) total += metrics.advance[glyphSlot(c)] * scale;
  return total;
}

// Greedy word wrap of each paragraph at spaces; no wrapping when maxWidth <= 0.
std::vector<Line> wrap(const FontMetrics& metrics, const std::u32string& text, float scale, float maxWidth) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    const std::u32string paragraph = text.substr(start, end - start);
    std::u32string line;
    std::size_t word = 0;
    while (word <= paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(U' ', word), paragraph.size());
      const std::u32string next = paragraph.substr(word, space - word);
      const std::u32string joined = line.empty() ? next : line + U' ' + next;
      if (!line.empty() && maxWidth > 0 && width(metrics, joined, scale) > maxWidth) {
        lines.push_back({line, width(metrics, line, scale)});
        line = next;
      } else {
        line = joined;
      }
      word = space + 1;
    }
    lines.push_back({line, width(metrics, line, scale)});
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const platform::Rect& rect, float fontSize,
                      platform::Label::Align align) {
  const FontMetrics& metrics = atlas.metrics();
  const std::u32string text = decode(utf8);
  int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kLargestGlyphSize);
  std::vector<Line> lines;
  float lineHeight = 0;
  while (true) {
    const float scale = metrics.emScale * static_cast<float>(size);
    lines = wrap(metrics, text, scale, rect.width);
    lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * scale;
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    const bool fits =
        (rect.width <= 0 || widest <= rect.width) &&
        (rect.height <= 0 || lineHeight * static_cast<float>(lines.size()) <= rect.height * kHeightSlack);
    if (fits || size <= kSmallestSize) break;
    size = std::max(kSmallestSize, static_cast<int>(static_cast<float>(size) * 0.9f));
  }

  TextLayout layout;
  layout.pixelSize = size;
  const auto& glyphs = atlas.glyphs(size, text);
  const float scale = metrics.emScale * static_cast<float>(size);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const float textTop = rect.y + (rect.height + blockHeight) / 2;
  const float invWidth = 1.0f / static_cast<float>(atlas.width());
  const float invHeight = 1.0f / static_cast<float>(atlas.height());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const Line& line = lines[n];
    const float baseline = std::round(textTop - metrics.ascent * scale - lineHeight * static_cast<float>(n));
    float pen = align == platform::Label::Align::Left    ? rect.x
                : align == platform::Label::Align::Right ? rect.x + rect.width - line.width
                                                         : rect.x + (rect.width - line.width) / 2;
    pen = std::round(pen);
    for (char32_t c : line.text) {
      const int slot = glyphSlot(c);
      const PackedGlyph& g = glyphs[slot];
      if (g.right > g.left) {
        const float left = std::round(pen + g.offsetX);
        const float top = baseline - std::round(g.offsetY);
        layout.quads.push_back(
            {left, top - static_cast<float>(g.bottom - g.top), left + static_cast<float>(g.right - g.left),
             top, static_cast<float>(g.left) * invWidth, static_cast<float>(g.top) * invHeight,
             static_cast<float>(g.right) * invWidth, static_cast<float>(g.bottom) * invHeight});
      }
      pen += metrics.advance[slot] * scale;
    }
  }
  return layout;
}

}  // namespace velquor::render
