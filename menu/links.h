// Every address the game hands to the platform, in one table, written at
// configure time from the publisher's addresses file (menu/addresses.conf,
// placeholders on the game's own domain, unless VELQUOR_ADDRESSES names
// another): kWebsite, shown after the words of WebsiteText; kRateUs;
// kPrivacyPolicy; kOtherGames, the store pages of the maker's other games,
// buttons 1..8 in order.
#pragma once

#include "velquor_addresses.h"
