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
    int left = 0, bottom = 0, right = 0, top = 0;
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
  std::vector<int> wanted;
  wanted.reserve(slots.size());
  for (int slot : slots) wanted.push_back(codepoints[static_cast<std::size_t>(slot)]);
  std::vector<stbtt_packedchar> chars(slots.size());
  stbtt_pack_range range{};
  range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
  range.array_of_unicode_codepoints = wanted.data();
  range.num_chars = static_cast<int>(wanted.size());
  range.chardata_for_range = chars.data();
  const bool all = stbtt_PackFontRanges(&font_->pack, font_->bytes.data(), 0, &range, 1) == 1;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const stbtt_packedchar& c = chars[i];
    size.glyphs[static_cast<std::size_t>(slots[i])] = {c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff};
  }
  return all;
}

bool GlyphAtlas::repackAll(int height) {
  if (font_->packing) stbtt_PackEnd(&font_->pack);
  height_ = std::min(height, kMaxHeight);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  font_->packing = stbtt_PackBegin(&font_->pack, pixels_.data(), width_, height_, 0, 1, nullptr) == 1;
  ++generation_;
  changed_ = true;
  bool all = true;
  for (auto& [pixelSize, size] : sizes_) {
    std::vector<int> slots;
    for (int slot = 0; slot < kGlyphCount; ++slot)
      if (size.packed[static_cast<std::size_t>(slot)]) slots.push_back(slot);
    all = pack(pixelSize, slots, size) && all;
  }
  return all;
}

}  // namespace velquor::render
