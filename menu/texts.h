// The label texts in Dutch, Spanish, French and English, and the choice of
// set by the system language.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velquor {

struct TextSet {
  std::string_view youPlay;                   // followed by the puzzle number
  std::array<std::string_view, 4> gameLevel;  // by level 1..4
  std::string_view restartGame;
  std::string_view newGame;
  std::string_view backToGameBeeld;
  std::string_view easy, medium, hard, evil;
  std::string_view howToPlay;
  std::string_view dravonSpellen;
  std::optional<std::string_view> backToGameSpellen;  // absent: the scene's text stays
  std::string_view unplayed, played, finished;
  std::string_view solvedBefore, solvedAfter;  // around the puzzle number
  std::string_view newGameEind;
  std::string_view rate;
  std::string_view hello;
  std::string_view start;
  std::string_view voorbeeld;
  std::string_view websiteWords;  // followed by the web address
  std::string_view sluit;
};

// The one of the game's four that `language` picks: Dutch, Spanish or French
// for "nl", "es" or "fr"; English for anything else.
template <typename T>
const T& inLanguage(std::string_view language, const T& dutch, const T& spanish, const T& french,
                    const T& english) {
  if (language == "nl") return dutch;
  if (language == "es") return spanish;
  if (language == "fr") return french;
  return english;
}

// The labels `language` picks (inLanguage).
const TextSet& textSetFor(std::string_view language);

// The captions of the controls this game adds of its own, beyond the labels
// above (QUIT, UNDO), set when their button is made.
struct OwnCaptions {
  std::string_view quit;
  std::string_view undo;
};

// The own captions `language` picks (inLanguage).
const OwnCaptions& ownCaptionsFor(std::string_view language);

}  // namespace velquor
