// The menu's part of the state: the screens' active flags, the labels' texts,
// the level buttons' colours and the level grid. Null without a Menu.
#pragma once

#include "app/script/json_values.h"

namespace velquor {
class Menu;
}

namespace velquor::script {

Json screens(const Menu* menu);       // each screen's own active flag, by field name
Json labels(const Menu* menu);        // each label's text, by field name
Json levelButtons(const Menu* menu);  // SpellenLevel1..4: each one's colour set
Json grid(const Menu* menu);          // buttons 1..250: caption and colour set

}  // namespace velquor::script
