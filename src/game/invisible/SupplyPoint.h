#pragma once
// A supply point (32 by 32 pixels): called while the hero on foot runs short of
// ammunition and no supply chest stands unopened in the level, it drops a silver chest
// ("supplyChest") holding one or two ammunition boxes for his guns. Otherwise nothing.
#include "game/invisible/InvisibleObject.h"

class SupplyPoint : public InvisibleObject {
public:
    static constexpr double SIZE = 32;
    static constexpr const char* CHEST_ALIAS = "supplyChest";

    explicit SupplyPoint(double x = 0, double y = 0);

    // May drop the chest; the callback is ignored.
    void action(Callback callback = {}) override;
};
