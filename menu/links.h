// Every address the game hands to the platform, in one table. The values are
// placeholders on the game's own domain; replace them here and nowhere else.
#pragma once

#include <array>
#include <string_view>

namespace velquor::links {

// Shown after the words of WebsiteText.
inline constexpr std::string_view kWebsite = "https://velquor.example";
inline constexpr std::string_view kRateUs = "https://velquor.example/store/velquor";
inline constexpr std::string_view kPrivacyPolicy = "https://velquor.example/privacy";
// Store pages of the maker's other games, buttons 1..8 in order.
inline constexpr std::array<std::string_view, 8> kOtherGames{
    "https://velquor.example/store/game-1", "https://velquor.example/store/game-2",
    "https://velquor.example/store/game-3", "https://velquor.example/store/game-4",
    "https://velquor.example/store/game-5", "https://velquor.example/store/game-6",
    "https://velquor.example/store/game-7", "https://velquor.example/store/game-8",
};

}  // namespace velquor::links
