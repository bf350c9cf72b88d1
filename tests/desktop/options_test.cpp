// The desktop command line: every option, and the mistakes that must stop the
// game with a message instead of starting it.
#include "engine/desktop/options.h"

#include <gtest/gtest.h>

namespace velquor::desktop {
namespace {

TEST(DesktopOptions, NoneGiveFullScreenWithMouseTouch) {
  const ParsedOptions parsed = parseOptions({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.width, 0);
  EXPECT_TRUE(parsed.options.mouseTouch);
  // Zero marks an absent option: "--frames 0" is refused as a mistake below, so it cannot come
  // from the command line.
  EXPECT_EQ(parsed.options.frames, 0);
  EXPECT_FALSE(parsed.options.help);
  EXPECT_FALSE(parsed.options.version);
}

TEST(DesktopOptions, EveryOptionIsRead) {
  // "--no-mouse-touch" takes no value and stands between options that do, so the test fails if it
  // swallows "--frames" as its argument.
  const ParsedOptions parsed = parseOptions({"--windowed", "540x960", "--lang", "nl", "--store", "/tmp/x.db",
                                             "--no-mouse-touch", "--frames", "300"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.width, 540);
  EXPECT_EQ(parsed.options.height, 960);
  EXPECT_EQ(parsed.options.language, "nl");
  EXPECT_EQ(parsed.options.storePath, "/tmp/x.db");
  EXPECT_FALSE(parsed.options.mouseTouch);
  EXPECT_EQ(parsed.options.frames, 300);
}

TEST(DesktopOptions, HelpListsEveryOption) {
  EXPECT_TRUE(parseOptions({"--help"}).options.help);
  EXPECT_TRUE(parseOptions({"--version"}).options.version);
  // The names searched for are listed by hand, so a new option has to be added here before its
  // help text is checked.
  const std::string help = optionsHelp("velquor", "Velquor: a game.");
  for (const char* option :
       {"--windowed", "--lang", "--store", "--no-mouse-touch", "--frames", "--help", "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(DesktopOptions, MistakesAreNamed) {
  // The second string is just the start of the message. "needs" answers a missing value, "wants"
  // one that is present but unusable: "--store" alone against "--store" with an empty path.
  // "10x10" is well formed and refused for its size, while "12abc" must not be read as 12.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"--windowed"}, "--windowed needs"},
      {{"--windowed", "540"}, "--windowed wants"},
      {{"--windowed", "540x"}, "--windowed wants"},
      {{"--windowed", "10x10"}, "--windowed wants"},
      {{"--lang", "NL"}, "--lang wants"},
      {{"--lang", "nederlands"}, "--lang wants"},
      {{"--store"}, "--store needs"},
      {{"--store", ""}, "--store wants"},
      {{"--frames", "0"}, "--frames wants"},
      {{"--frames", "12abc"}, "--frames wants"},
  };
  // rfind from position 0 can match only at the very start, giving 0 there and npos otherwise. A
  // mistake that is accepted leaves the error empty, which also gives npos and fails.
  for (const auto& [arguments, start] : cases)
    EXPECT_EQ(parseOptions(arguments).error.rfind(start, 0), 0u)
        << arguments[0] << ": " << parseOptions(arguments).error;
}

}  // namespace
}  // namespace velquor::desktop
