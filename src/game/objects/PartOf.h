#pragma once
// A light proxy body fastened to a living creature, without a picture of its own: a helmet,
// a shield or a head-shot zone that takes bullets itself and calls its owner back when used
// up, or a boss's head that passes the bullets on to the boss. Pooled in the objects group
// under Kind::PART_OF; bears the tag of its role while in use.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <functional>

class PartOf : public BasicObject {
public:
    BasicObject* owner = nullptr;
    std::function<void(PartOf*)> onCallback; // a helmet, shield or trigger ran out of health
    bool byPlayer = false;                   // the bullet that used it up was the hero's

    PartOf();

    // A free proxy (or a new one) for the owner in the role; neither placed, shaped nor created.
    static PartOf* make(BasicObject* owner, uint32_t roleTag);
    // The one plain box shape of the proxy.
    virtual void initShape(double width, double height);
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // Back to the pool tag, the owner forgotten, then the base kill.
    void kill() override;
};
