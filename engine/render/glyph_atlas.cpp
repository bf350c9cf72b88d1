/*
 * Turns glyph outlines into coverage and records where each one lies. load() must succeed first:
 * it reads the metrics and allocates the bitmap that pack() writes into. glyphs() then collects
 * the slots a text lacks at its size and has pack() place them on a shelf shared by all sizes. If
 * one does not fit, repackAll() clears a taller bitmap and packs the recorded slots of every size
 * again.
 */
#include "engine/render/glyph_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <utility>

#include "engine/render/outline_coverage.h"

namespace velquor::render {

namespace {
// Doubling from 256 reaches this bound in four steps: 512, 1024, 2048, 4096.
constexpr int kMaxHeight = 4096;
}  // namespace

// Glyphs go into the bitmap in rows, left to right, a pixel apart.
struct Shelf {
  int x = 0, y = 0, height = 0;
};

struct GlyphAtlas::Font {
  // stbtt_fontinfo points into these bytes, so they must stay unchanged as long as info is used.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  Shelf shelf;
};

GlyphAtlas::GlyphAtlas() : font_(std::make_unique<Font>()) {}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(std::vector<unsigned char> font) {
  font_->bytes = std::move(font);
  const unsigned char* data = font_->bytes.data();
  if (font_->bytes.empty() || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
      !stbtt_InitFont(&font_->info, data, stbtt_GetFontOffsetForIndex(data, 0)))
    return false;
  // For a font of 1000 units per em this is 0.001, so an advance of 500 units at size 20 is 10
  // pixels.
  metrics_.emScale = stbtt_ScaleForMappingEmToPixels(&font_->info, 1);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &lineGap);
  metrics_.ascent = static_cast<float>(ascent);
  metrics_.descent = static_cast<float>(descent);
  metrics_.lineGap = static_cast<float>(lineGap);
  const auto codepoints = glyphCodepoints();
  for (int slot = 0; slot < kGlyphCount; ++slot) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font_->info, codepoints[slot], &advance, &bearing);
    metrics_.advance[slot] = static_cast<float>(advance);
    int left = 0, bottom = 0, right = 0, top = 0;
    // A glyph without an outline, such as the space, returns 0 and its ink extents are left alone.
    if (stbtt_GetCodepointBox(&font_->info, codepoints[slot], &left, &bottom, &right, &top)) {
      metrics_.inkTop[slot] = static_cast<float>(top);
      metrics_.inkBottom[slot] = static_cast<float>(bottom);
    }
  }
  repackAll(height_);
  return true;
}

bool GlyphAtlas::takeChanged() { return std::exchange(changed_, false); }

const std::array<PackedGlyph, kGlyphCount>& GlyphAtlas::glyphs(int pixelSize, std::u32string_view text) {
  pixelSize = std::clamp(pixelSize, 1, kLargestGlyphSize);
  Size& size = sizes_[pixelSize];
  std::vector<int> missing;
  for (char32_t c : text) {
    const int slot = glyphSlot(c);
    if (size.packed[static_cast<std::size_t>(slot)]) continue;
    // Marked before packing, so that a repeated character is listed once and repackAll() includes
    // the new slots.
    size.packed.set(static_cast<std::size_t>(slot));
    missing.push_back(slot);
  }
  if (missing.empty()) return size.glyphs;
  // When the bitmap is full, a taller one takes every glyph again.
  bool fitted = pack(pixelSize, missing, size);
  while (!fitted && height_ < kMaxHeight) fitted = repackAll(height_ * 2);
  changed_ = true;
  return size.glyphs;
}

bool GlyphAtlas::pack(int pixelSize, const std::vector<int>& slots, Size& size) {
  const auto codepoints = glyphCodepoints();
  const stbtt_fontinfo& info = font_->info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  Shelf& shelf = font_->shelf;
  bool all = true;
  for (int slot : slots) {
    const int glyph = stbtt_FindGlyphIndex(&info, codepoints[static_cast<std::size_t>(slot)]);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // At x 1000 in a width of 1024, a glyph 23 wide still fits with its gap; one 24 wide needs
    // 1025 and opens a new row.
    if (shelf.x + w + 1 > width_) shelf = {0, shelf.y + shelf.height, 0};
    if (w > width_ - 1 || shelf.y + h + 1 > height_) {
      all = false;
      continue;
    }
    const int left = shelf.x + 1, top = shelf.y + 1;
    shelf.x += w + 1;
    shelf.height = std::max(shelf.height, h + 1);
    size.glyphs[static_cast<std::size_t>(slot)] = {
        left, top, left + w, top + h, static_cast<float>(x0), static_cast<float>(y0)};
    if (w <= 0 || h <= 0) continue;
    // The outline in the glyph's own pixels, y downwards.
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info, glyph, &vertices);
    // Subtracting the box corner puts the ink at the origin: with scale 0.02, x0 1 and y0 -14, the
    // font point (100, 700) becomes (1, 0).
    const auto at = [&](int x, int y) {
      return OutlinePoint{static_cast<float>(x) * scale - static_cast<float>(x0),
                          -static_cast<float>(y) * scale - static_cast<float>(y0)};
    };
    OutlineCoverage coverage(w, h);
    OutlinePoint pen{}, start{};
    for (int i = 0; i < count; ++i) {
      const stbtt_vertex& v = vertices[i];
      const OutlinePoint to = at(v.x, v.y);
      if (v.type == STBTT_vmove) {
        // On the first move both points are still the origin, so this line has no length.
        coverage.line(pen, start);  // closes the contour before
        start = to;
      } else if (v.type == STBTT_vline) {
        coverage.line(pen, to);
      } else {
        coverage.curve(pen, at(v.cx, v.cy), to);
      }
      pen = to;
    }
    // No move follows the last contour, so it is closed here.
    coverage.line(pen, start);
    stbtt_FreeShape(&info, vertices);
    coverage.write(pixels_.data() + static_cast<std::size_t>(top) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(left),
                   width_);
  }
  return all;
}

bool GlyphAtlas::repackAll(int height) {
  height_ = std::min(height, kMaxHeight);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  font_->shelf = {};
  ++generation_;
  changed_ = true;
  bool all = true;
  for (auto& [pixelSize, size] : sizes_) {
    std::vector<int> slots;
    for (int slot = 0; slot < kGlyphCount; ++slot)
      if (size.packed[static_cast<std::size_t>(slot)]) slots.push_back(slot);
    // pack() stands before && so that the remaining sizes are still packed after one has failed.
    all = pack(pixelSize, slots, size) && all;
  }
  return all;
}

}  // namespace velquor::render
