/*
 * Turns a UTF-8 string into textured glyph quads placed inside a rectangle. layoutText decodes the
 * text, lets fitText choose a pixel size and line breaks, then walks each line with a pen and
 * looks the glyphs up in the atlas. fitText wraps and measures at ever smaller sizes until the
 * lines fit or the smallest size is reached. Measuring and placing share width() and baselineOf(),
 * so what was found to fit is what gets placed; y grows upwards throughout.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velquor::render {

namespace {

// Shrinking stops here even if the text still does not fit; a smaller requested size is used as it
// is.
constexpr int kSmallestSize = 8;
// Room for a text's lines: ascenders and descenders may reach this far past
// the rectangle, as they do in a tightly set label.
constexpr float kHeightSlack = 1.15f;

// UTF-8 to codepoints; a malformed sequence becomes U+FFFD.
std::u32string decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    // Unsigned, because a plain char may be negative from 0x80 up and would then pass for ASCII.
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
    // The shift leaves the lead byte's payload bits: for C3 A9 it keeps 3, and the next byte makes
    // that 0xE9.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : 0xFFFD);
    // After a bad sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then "A"
    // instead of swallowing the letter.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

float width(const FontMetrics& metrics, std::u32string_view text, float scale) {
  float total = 0;
  for (char32_t c : text) total += metrics.advance[glyphSlot(c)] * scale;
  return total;
}

// What joins a word to the next one: a space, or a line break that the text
// may drop: after a "-" a soft hyphen (nothing, or "-" at a break), otherwise
// a space.
enum class Joint { Space, SoftHyphen };

// `before` is the joint to the preceding word; wrap ignores it for the word that opens a
// paragraph.
struct Word {
  std::u32string text;
  Joint before = Joint::Space;
};

// A paragraph's words; a soft line break joins two of them.
std::vector<Word> words(std::u32string_view paragraph) {
  std::vector<Word> found;
  Joint next = Joint::Space;
  std::u32string word;
  auto finish = [&] {
    // `next` still holds the joint seen before this word; callers set the new one only after
    // finish(). An empty word adds nothing, so a run of spaces counts as one.
    if (!word.empty()) found.push_back({std::move(word), next});
    word.clear();
  };
  for (char32_t c : paragraph) {
    if (c == U' ') {
      finish();
      next = Joint::Space;
    } else if (c == U'\n') {
      // "multi-", a break and "step" become "multi" and "step" with a soft hyphen: "multistep" on
      // one line, or "multi-" and "step" on two.
      const bool hyphen = !word.empty() && word.back() == U'-';
      if (hyphen) word.pop_back();
      finish();
      next = hyphen ? Joint::SoftHyphen : Joint::Space;
    } else {
      word += c;
    }
  }
  finish();
  return found;
}

// The text's paragraphs: every line break ends one when `softBreaks` is
// false, otherwise only breaks next to another break.
std::vector<std::u32string_view> paragraphs(std::u32string_view text, bool softBreaks) {
  // The views point into `text`, which must outlive them. Empty text gives one empty paragraph.
  std::vector<std::u32string_view> found;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\n') continue;
    // With soft breaks, a single break stays inside its paragraph for words() to handle, while two
    // in a row both end one, leaving an empty paragraph between them.
    const bool alone = (i == 0 || text[i - 1] != U'\n') && (i + 1 == text.size() || text[i + 1] != U'\n');
    if (softBreaks && alone) continue;
    found.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  found.push_back(text.substr(start));
  return found;
}

// Greedy wrap of each paragraph at its joints; no wrapping when maxWidth <= 0.
std::vector<std::u32string> wrap(const FontMetrics& metrics, std::u32string_view text, float scale,
                                 float maxWidth, bool softBreaks) {
  std::vector<std::u32string> lines;
  for (const std::u32string_view paragraph : paragraphs(text, softBreaks)) {
    std::u32string line;
    for (const Word& word : words(paragraph)) {
      const std::u32string joined = line.empty()                       ? word.text
                                    : word.before == Joint::SoftHyphen ? line + word.text
                                                                       : line + U' ' + word.text;
      // A word too wide for the rectangle still gets a line of its own; fits() then rejects the
      // result and the size shrinks. The "-" added at a soft hyphen is not measured here but in
      // fits().
      if (!line.empty() && maxWidth > 0 && width(metrics, joined, scale) > maxWidth) {
        lines.push_back(word.before == Joint::SoftHyphen ? line + U'-' : line);
        line = word.text;
      } else {
        line = joined;
      }
    }
    // Pushed even when empty, so a blank paragraph keeps its height.
    lines.push_back(line);
  }
  return lines;
}

float lineHeight(const FontMetrics& metrics, float scale) {
  return (metrics.ascent - metrics.descent + metrics.lineGap) * scale;
}

// Where line n's baseline lies when the block of `count` lines is centred in `rect`.
float baselineOf(const FontMetrics& metrics, float scale, const platform::Rect& rect, std::size_t count,
                 std::size_t n) {
  // With a step of 20, an ascent of 15 and a rectangle from 0 to 40, one line has its baseline at
  // 15, two lines at 25 and 5. A block taller than the rectangle overhangs it equally above and
  // below.
  const float step = lineHeight(metrics, scale);
  const float textTop = rect.y + (rect.height + step * static_cast<float>(count)) / 2;
  return std::round(textTop - metrics.ascent * scale - step * static_cast<float>(n));
}

// Every line's ink, as the glyphs are drawn (their bitmaps up to a pixel
// larger than the outline), stays inside the rectangle's height.
bool inkFits(const FontMetrics& metrics, const std::vector<std::u32string>& lines, float scale,
             const platform::Rect& rect) {
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const float baseline = baselineOf(metrics, scale, rect, lines.size(), n);
    for (char32_t c : lines[n]) {
      const int slot = glyphSlot(c);
      if (baseline + metrics.inkTop[slot] * scale + 1 > rect.y + rect.height ||
          baseline + metrics.inkBottom[slot] * scale - 1 < rect.y)
        return false;
    }
  }
  return true;
}

bool fits(const FontMetrics& metrics, const std::vector<std::u32string>& lines, float scale,
          const platform::Rect& rect, bool inkInside) {
  // A width or height of zero or less sets no limit in that direction.
  float widest = 0;
  for (const std::u32string& line : lines) widest = std::max(widest, width(metrics, line, scale));
  return (rect.width <= 0 || widest <= rect.width) &&
         (rect.height <= 0 ||
          (lineHeight(metrics, scale) * static_cast<float>(lines.size()) <= rect.height * kHeightSlack &&
           (!inkInside || inkFits(metrics, lines, scale, rect))));
}

}  // namespace

FittedText fitText(const FontMetrics& metrics, std::u32string_view text, const platform::Rect& rect,
                   float fontSize, bool inkInside) {
  int size = std::clamp(static_cast<int>(std::lround(fontSize)), 1, kLargestGlyphSize);
  while (true) {
    const float scale = metrics.emScale * static_cast<float>(size);
    // At each size the text's own line breaks are kept if they fit; only then are single breaks
    // given up to gain room, and only after that does the size drop.
    std::vector<std::u32string> lines = wrap(metrics, text, scale, rect.width, false);
    if (fits(metrics, lines, scale, rect, inkInside)) return {size, std::move(lines)};
    lines = wrap(metrics, text, scale, rect.width, true);
    if (fits(metrics, lines, scale, rect, inkInside) || size <= kSmallestSize)
      return {size, std::move(lines)};
    // Truncation makes each step at least one pixel, so the loop ends: 24, 21, 18, 16, 14, 12, 10,
    // 8.
    size = std::max(kSmallestSize, static_cast<int>(static_cast<float>(size) * 0.9f));
  }
}

TextLayout layoutText(GlyphAtlas& atlas, std::string_view utf8, const platform::Rect& rect, float fontSize,
                      platform::Label::Align align, bool inkInside) {
  const FontMetrics& metrics = atlas.metrics();
  const std::u32string text = decode(utf8);
  const FittedText fitted = fitText(metrics, text, rect, fontSize, inkInside);
  const int size = fitted.pixelSize;
  const std::vector<std::u32string>& lines = fitted.lines;

  TextLayout layout;
  layout.pixelSize = size;
  // A "-" that wrap puts at a line's end was taken from the text itself, so the decoded text
  // already asks for that glyph.
  const auto& glyphs = atlas.glyphs(size, text);
  const float scale = metrics.emScale * static_cast<float>(size);
  const float invWidth = 1.0f / static_cast<float>(atlas.width());
  const float invHeight = 1.0f / static_cast<float>(atlas.height());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::u32string& line = lines[n];
    const float lineWidth = width(metrics, line, scale);
    const float baseline = baselineOf(metrics, scale, rect, lines.size(), n);
    float pen = align == platform::Label::Align::Left    ? rect.x
                : align == platform::Label::Align::Right ? rect.x + rect.width - lineWidth
                                                         : rect.x + (rect.width - lineWidth) / 2;
    pen = std::round(pen);
    for (char32_t c : line) {
      const int slot = glyphSlot(c);
      const PackedGlyph& g = glyphs[slot];
      // A glyph without a bitmap, such as a space, gets no quad but still moves the pen.
      if (g.right > g.left) {
        // The pen keeps its fraction and only the quad is rounded, so errors do not add up: an
        // advance of 7.4 puts pens at 0, 7.4 and 14.8, drawn at 0, 7 and 15 when offsetX is 0.
        const float left = std::round(pen + g.offsetX);
        // offsetY counts downwards from the baseline, hence the minus: with a baseline of 100, an
        // offset of -12 and 15 rows, the quad spans 97 to 112.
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
