#include "engine/render/glyph_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <utility>

namespace velquor::render {

namespace {
constexpr int kMaxHeight = 4096;
}  // namespace

struct GlyphAtlas::Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  stbtt_pack_context pack{};
  bool packing = false;
};

GlyphAtlas::GlyphAtlas() : font_(std::make_unique<Font>()) {}

GlyphAtlas::~GlyphAtlas() {
  if (font_->packing) stbtt_PackEnd(&font_->pack);
}

bool GlyphAtlas::load(std::vector<unsigned char> font) {
  font_->bytes = std::move(font);
  const unsigned char* data = font_->bytes.data();
  if (font_->bytes.empty() || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
      !stbtt_InitFont(&font_->info, data, stbtt_GetFontOffsetForIndex(data, 0)))
    return false;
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
  }
  repackAll(height_);
  return true;
}

bool GlyphAtlas::takeChanged() { return std::exchange(changed_, false); }

const std::array<PackedGlyph, kGlyphCount>& GlyphAtlas::glyphs(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kLargestGlyphSize);
  if (const auto found = sizes_.find(pixelSize); found != sizes_.end()) return found->second;
  std::array<PackedGlyph, kGlyphCount> packed{};
  while (!pack(pixelSize, packed) && height_ < kMaxHeight) {
    repackAll(height_ * 2);
  }
  changed_ = true;
  return sizes_[pixelSize] = packed;
}

bool GlyphAtlas::pack(int pixelSize, std::array<PackedGlyph, kGlyphCount>& out) {
  auto codepoints = glyphCodepoints();
  std::array<stbtt_packedchar, kGlyphCount> chars{};
  stbtt_pack_range range{};
  range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
  range.array_of_unicode_codepoints = codepoints.data();
  range.num_chars = kGlyphCount;
  range.chardata_for_range = chars.data();
  const bool all = stbtt_PackFontRanges(&font_->pack, font_->bytes.data(), 0, &range, 1) == 1;
  for (int slot = 0; slot < kGlyphCount; ++slot) {
    const stbtt_packedchar& c = chars[slot];
    out[slot] = {c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff};
  }
  return all;
}

void GlyphAtlas::repackAll(int height) {
  if (font_->packing) stbtt_PackEnd(&font_->pack);
  height_ = std::min(height, kMaxHeight);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  font_->packing = stbtt_PackBegin(&font_->pack, pixels_.data(), width_, height_, 0, 1, nullptr) == 1;
  ++generation_;
  changed_ = true;
  for (auto& [size, glyphs] : sizes_) pack(size, glyphs);
}

}  // namespace velquor::render
