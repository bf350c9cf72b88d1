// The font's glyphs packed into one coverage bitmap, each rasterised the first
// time a text needs it at a pixel size, at exactly that size so text stays
// crisp. The bitmap grows (and every glyph is packed again) when a new one no
// longer fits; `generation()` then changes so callers drop glyph positions
// they kept.
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/glyph_set.h"

namespace velquor::render {

// Pixels per em; text asked for larger is laid out and drawn at this size.
inline constexpr int kLargestGlyphSize = 512;

// Unscaled font metrics; multiply by `emScale * pixelSize`.
struct FontMetrics {
  float emScale = 0;  // font units to pixels at a size of one pixel per em
  float ascent = 0, descent = 0, lineGap = 0;
  std::array<float, kGlyphCount> advance{};
  // How far each glyph's ink reaches above and below the baseline (y up).
  std::array<float, kGlyphCount> inkTop{}, inkBottom{};
};

// A glyph's box in the bitmap and its placement relative to the pen on the
// baseline, in pixels with y downwards.
struct PackedGlyph {
  int left = 0, top = 0, right = 0, bottom = 0;
  float offsetX = 0, offsetY = 0;
};

class GlyphAtlas {
 public:
  GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  // False when `font` is not a TrueType font.
  bool load(std::vector<unsigned char> font);
  const FontMetrics& metrics() const { return metrics_; }

  // The glyphs at `pixelSize` (pixels per em), by slot; those of `text` are
  // packed if they were not yet.
  const std::array<PackedGlyph, kGlyphCount>& glyphs(int pixelSize, std::u32string_view text);

  int width() const { return width_; }
  int height() const { return height_; }
  const unsigned char* pixels() const { return pixels_.data(); }
  unsigned generation() const { return generation_; }
  // True once after the bitmap changed.
  bool takeChanged();

 private:
  struct Font;
  struct Size {
    std::array<PackedGlyph, kGlyphCount> glyphs{};
    std::bitset<kGlyphCount> packed;
  };
  bool pack(int pixelSize, const std::vector<int>& slots, Size& size);
  bool repackAll(int height);

  std::unique_ptr<Font> font_;
  FontMetrics metrics_;
  int width_ = 1024, height_ = 256;  // grows as sizes and glyphs are added
  std::vector<unsigned char> pixels_;
  std::map<int, Size> sizes_;
  unsigned generation_ = 0;
  bool changed_ = true;
};

}  // namespace velquor::render
