// Every button's caption, in every language, drawn inside its button at the
// phone's, the tablet's and the desktop's layouts, down to the smallest window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/driver/headless_game.h"
#include "engine/desktop/window_limits.h"
#include "engine/render/text_layout.h"

namespace velquor::render {
namespace {

// A screen size to lay the game out at, and whether the game can quit there.
struct Layout {
  const char* name;
  platform::Vec2 size;
  bool desktop;  // the desktop's menu also offers QUIT
};

TEST(CaptionFit, EveryCaptionFitsItsButtonInEveryLanguageAndLayout) {
  GlyphAtlas atlas;
  std::ifstream in(VELQUOR_FONT_PATH, std::ios::binary);
  // Text without glyph quads would pass the check below unseen, so a font that does not load has
  // to end the test here.
  ASSERT_TRUE(atlas.load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  constexpr desktop::WindowSize kSmallest = desktop::kSmallestWindow;
  const Layout layouts[] = {
      {"phone portrait", {360, 640}, false},
      {"phone landscape", {640, 360}, false},
      {"tablet landscape", {1280, 800}, false},
      {"tablet portrait", {800, 1280}, false},
      {"desktop", {1280, 800}, true},
      {"smallest window", {float(kSmallest.width), float(kSmallest.height)}, true},
      {"smallest window, wide", {2.0f * kSmallest.width, float(kSmallest.height)}, true},
      {"smallest window, tall", {float(kSmallest.width), 2.0f * kSmallest.height}, true},
  };
  for (const char* language : {"nl", "es", "fr", "en"})
    for (const Layout& layout : layouts) {
      // Language, screen size and the quit option are given at construction, so each of the 32
      // combinations needs a new game.
      driver::HeadlessGame game({.language = language, .screenSize = layout.size, .canQuit = layout.desktop});
      game.startPuzzle(1);
      for (const platform::Button* button : game.scene().componentsOfType<platform::Button>()) {
        const platform::Label* caption = button->caption();
        if (!caption || caption->text.empty()) continue;
        // The text is laid out in the caption's own rectangle, but the check below is against the
        // button's.
        const TextLayout drawn = layoutText(atlas, caption->text, caption->rect, caption->fontSize,
                                            caption->align, caption->inkInside);
        const platform::Rect& r = button->rect;
        // The y axis points up, so a glyph's bottom is compared with r.y and its top with r.y +
        // r.height. Touching an edge counts as inside. Each glyph is checked by itself, so one
        // long caption can report several failures.
        for (const GlyphQuad& q : drawn.quads)
          EXPECT_TRUE(q.left >= r.x && q.right <= r.x + r.width && q.bottom >= r.y && q.top <= r.y + r.height)
              << language << ", " << layout.name << ": \"" << caption->text << "\" spills out of "
              << button->object().name() << " " << r.width << "x" << r.height << " at size "
              << drawn.pixelSize;
      }
    }
}

}  // namespace
}  // namespace velquor::render
