// The characters the game's texts draw: Latin-1 (U+0020..U+00FF), the
// typographic punctuation its translations use, and the bar and triangles of
// the media signs. Anything else draws as "?".
#pragma once

#include <array>
#include <cstddef>

namespace velquor::render {

inline constexpr int kLatin1First = 0x20;
inline constexpr int kLatin1Last = 0xFF;
inline constexpr std::array<int, 13> kExtraPunctuation{0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                                       0x2026, 0x20AC, 0x2122, 0x25AE, 0x25B6, 0x25C0};
inline constexpr int kGlyphCount =
    kLatin1Last - kLatin1First + 1 + static_cast<int>(kExtraPunctuation.size());

// The slot of a codepoint in the packed set, or the slot of '?' when absent.
inline int glyphSlot(char32_t codepoint) {
  if (codepoint >= kLatin1First && codepoint <= kLatin1Last)
    return static_cast<int>(codepoint) - kLatin1First;
  for (std::size_t i = 0; i < kExtraPunctuation.size(); ++i)
    if (static_cast<int>(codepoint) == kExtraPunctuation[i])
      return kLatin1Last - kLatin1First + 1 + static_cast<int>(i);
  return '?' - kLatin1First;
}

// The codepoint in each slot, in slot order.
inline std::array<int, kGlyphCount> glyphCodepoints() {
  std::array<int, kGlyphCount> codepoints{};
  for (int c = kLatin1First; c <= kLatin1Last; ++c) codepoints[c - kLatin1First] = c;
  for (std::size_t i = 0; i < kExtraPunctuation.size(); ++i)
    codepoints[kLatin1Last - kLatin1First + 1 + i] = kExtraPunctuation[i];
  return codepoints;
}

}  // namespace velquor::render
