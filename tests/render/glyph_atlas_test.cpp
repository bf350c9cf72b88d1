/*
 * Checks that the glyph atlas packs glyphs on request and still holds them after its bitmap has
 * grown. Each test starts with the font freshly loaded, asks for a size and a text, and looks up
 * the resulting rectangles by glyph slot. An empty rectangle means that the glyph has not been
 * packed.
 */
#include "engine/render/glyph_atlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace velquor::render {
namespace {

bool packed(const PackedGlyph& g) { return g.right > g.left && g.bottom > g.top; }

class GlyphAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(VELQUOR_FONT_PATH, std::ios::binary);
    ASSERT_TRUE(in) << VELQUOR_FONT_PATH;
    ASSERT_TRUE(atlas.load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  }
  GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, PacksOnlyTheGlyphsATextNeeds) {
  const auto& glyphs = atlas.glyphs(40, U"AB");
  EXPECT_TRUE(packed(glyphs[glyphSlot(U'A')]));
  EXPECT_TRUE(packed(glyphs[glyphSlot(U'B')]));
  EXPECT_FALSE(packed(glyphs[glyphSlot(U'C')]));
  EXPECT_TRUE(packed(atlas.glyphs(40, U"C")[glyphSlot(U'C')]));
  EXPECT_TRUE(packed(atlas.glyphs(40, U"\u4e2d")[glyphSlot(U'?')])) << "an absent character draws as '?'";
}

TEST_F(GlyphAtlasTest, AFullBitmapGrowsAndKeepsEveryGlyphPacked) {
  // Copied rather than referenced, because the later requests may change the atlas's own table.
  const PackedGlyph small = atlas.glyphs(40, U"A")[glyphSlot(U'A')];
  const unsigned generation = atlas.generation();
  const int height = atlas.height();
  const auto& large = atlas.glyphs(kLargestGlyphSize, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_GT(atlas.height(), height);
  EXPECT_NE(atlas.generation(), generation);
  for (char32_t c = U'A'; c <= U'Z'; ++c) EXPECT_TRUE(packed(large[glyphSlot(c)])) << static_cast<char>(c);
  const PackedGlyph again = atlas.glyphs(40, U"A")[glyphSlot(U'A')];
  EXPECT_TRUE(packed(again));
  // Only the width is compared, since a glyph may sit elsewhere in the grown bitmap.
  EXPECT_EQ(again.right - again.left, small.right - small.left);
}

}  // namespace
}  // namespace velquor::render
