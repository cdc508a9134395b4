#pragma once
// One of the delivery cabinet's two motorised doors, a movable body hinged to the cabinet.
// Pooled in the objects layer by its tag.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <string>

class ShopStoragePart : public BasicObject {
public:
    static constexpr uint32_t LEFT = 1;
    static constexpr uint32_t RIGHT = 2;

    ShopStoragePart();
    ~ShopStoragePart() override;

    // The door of the side for the cabinet at (x, y).
    static ShopStoragePart* make(uint32_t side, double x, double y);
    static std::string getStat();

    void create() override;
};
