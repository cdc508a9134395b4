#pragma once
// One goods record of a level layout's container or shop terminal: the item key
// ("coin", "weaponMp5", "ammoDefault", "aidkit" ...), the number of units (for coins the
// amount of money) and, for a terminal, the price of one unit.
#include <string>

struct ItemRecord {
    std::string itemKind;
    double itemQuantity = 0;
    double itemPrice = 0;
};
