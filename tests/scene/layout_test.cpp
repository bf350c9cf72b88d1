// The rules screen's welcome text, in portrait and landscape: a size that
// reads comfortably on the screen's short side, lines short enough to follow
// on wide screens (the renderer wraps the rest), and all of it on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/driver/headless_game.h"
#include "menu/menu.h"
#include "platform/platform.h"

namespace velquor::testing {
namespace {

using platform::Vec2;

TEST(Layout, TheRulesTextReadsAtAComfortableSizeInShortLinesOnTheScreen) {
  for (const Vec2 size :
       {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1920, 1080}, Vec2{960, 540}, Vec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    driver::HeadlessGame game;
    game.engine().resize(size);
    game.start();
    const platform::Label& hello = *game.menu().HelloText;
    const float shortSide = std::min(size.x, size.y);
    EXPECT_GE(hello.fontSize, 0.035f * shortSide);
    EXPECT_LE(hello.rect.width / hello.fontSize, 36) << "letter sizes on one line";
    EXPECT_GE(hello.rect.x, 0);
    EXPECT_LE(hello.rect.x + hello.rect.width, size.x);
    EXPECT_GE(hello.rect.y, 0);
    EXPECT_LE(hello.rect.y + hello.rect.height, size.y);
    EXPECT_GE(hello.rect.height, 4 * hello.fontSize) << "room for a few wrapped lines";
  }
}

}  // namespace
}  // namespace velquor::testing
