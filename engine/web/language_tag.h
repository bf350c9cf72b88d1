// The system language as the engine wants it: a browser language tag such as
// "nl-BE" or "pt_BR" reduced to its two-letter code in lower case.
#pragma once

#include <string>
#include <string_view>

namespace velquor::engine {

// "nl-BE" gives "nl", "FR" gives "fr"; a tag whose language part is not two
// ASCII letters ("fil", "C", "") gives "".
std::string twoLetterLanguage(std::string_view tag);

}  // namespace velquor::engine
