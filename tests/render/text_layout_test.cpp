// Text set in a box: words wrap, a single line break holds only where the
// text fits with it, and the size shrinks only when nothing else fits.
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velquor::render {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(VELQUOR_FONT_PATH, std::ios::binary);
    ASSERT_TRUE(in) << VELQUOR_FONT_PATH;
    ASSERT_TRUE(atlas.load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  }
  float widthOf(std::u32string_view text, int size) const {
    float total = 0;
    for (char32_t c : text) total += atlas.metrics().advance[glyphSlot(c)] * atlas.metrics().emScale * size;
    return total;
  }
  float lineHeight(int size) const {
    const FontMetrics& m = atlas.metrics();
    return (m.ascent - m.descent + m.lineGap) * m.emScale * static_cast<float>(size);
  }
  GlyphAtlas atlas;
};

struct FitCase {
  std::u32string text;
  float widthInEms;  // the box, in letter sizes of the requested size (0: any)
  float heightInLines;
  std::vector<std::u32string> lines;
};

TEST_F(TextLayoutTest, LineBreaksHoldWhereTheyFitAndGiveWayWhereTheTextWouldShrink) {
  const FitCase cases[] = {
      // A wide button one line high: the breaks give way, a soft hyphen vanishes.
      {U"HER-\nSTART SPEL", 20, 1, {U"HERSTART SPEL"}},
      {U"REGLAS\nDE\nJUEGO", 20, 1, {U"REGLAS DE JUEGO"}},
      {U"REINI-\nCIAR JUEGO ", 20, 1, {U"REINICIAR JUEGO"}},
      // Room for the lines as written: they stay.
      {U"HER-\nSTART SPEL", 20, 2.5f, {U"HER-", U"START SPEL"}},
      {U"REGLAS\nDE\nJUEGO", 20, 3.5f, {U"REGLAS", U"DE", U"JUEGO"}},
      // Too narrow for the joined text: it wraps at the hyphen, which shows.
      {U"DEMAR-\nRER", 6, 2.5f, {U"DEMAR-", U"RER"}},
      // Words wrap to the box; a blank line between paragraphs holds.
      {U"one two three four five six", 6.5f, 4, {U"one two", U"three four", U"five six"}},
      {U"Welcome\n\nTap the cubes.\nEnd of the game.",
       0,
       3,
       {U"Welcome", U"", U"Tap the cubes. End of the game."}},
  };
  constexpr int kSize = 40;
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    const platform::Rect box{0, 0, c.widthInEms * kSize, c.heightInLines * lineHeight(kSize) / 1.15f};
    const FittedText fitted = fitText(atlas.metrics(), c.text, box, kSize);
    EXPECT_EQ(fitted.pixelSize, kSize);
    EXPECT_EQ(fitted.lines, c.lines);
  }
}

// Three lines set tight in a wide, low box: their line boxes pass, but the
// glyphs would reach past its top and bottom. A text held inside by its ink
// joins its lines instead, at the same size.
TEST_F(TextLayoutTest, ATextHeldInsideByItsInkJoinsLinesThatWouldReachOut) {
  const std::u32string text = U"VOLVER\nAL\nJUEGO";
  const platform::Rect box{0, 0, 150, 3 * lineHeight(13) / 1.15f};
  const FittedText loose = fitText(atlas.metrics(), text, box, 13);
  EXPECT_EQ(loose.lines, (std::vector<std::u32string>{U"VOLVER", U"AL", U"JUEGO"}));
  const FittedText inside = fitText(atlas.metrics(), text, box, 13, true);
  EXPECT_EQ(inside.pixelSize, 13);
  EXPECT_EQ(inside.lines, std::vector<std::u32string>{U"VOLVER AL JUEGO"});
  for (const GlyphQuad& q :
       layoutText(atlas, "VOLVER\nAL\nJUEGO", box, 13, platform::Label::Align::Centre, true).quads) {
    EXPECT_GE(q.bottom, box.y);
    EXPECT_LE(q.top, box.y + box.height);
  }
}

TEST_F(TextLayoutTest, ALongWordThatFitsNoWayShrinks) {
  const std::u32string word = U"DIFFICILE";
  const platform::Rect box{0, 0, widthOf(word, 40) / 2, lineHeight(40)};
  const FittedText fitted = fitText(atlas.metrics(), word, box, 40);
  EXPECT_LT(fitted.pixelSize, 40);
  EXPECT_LE(widthOf(word, fitted.pixelSize), box.width);
  EXPECT_EQ(fitted.lines, std::vector<std::u32string>{word});
}

TEST_F(TextLayoutTest, ATrailingSpaceDoesNotPushACentredLineAside) {
  const platform::Rect box{0, 0, 1000, 100};
  const TextLayout spaced = layoutText(atlas, "JUEGO ", box, 40, platform::Label::Align::Centre);
  const TextLayout plain = layoutText(atlas, "JUEGO", box, 40, platform::Label::Align::Centre);
  ASSERT_FALSE(plain.quads.empty());
  EXPECT_EQ(spaced.quads.front().left, plain.quads.front().left);
}

}  // namespace
}  // namespace velquor::render
