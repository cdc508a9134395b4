#pragma once
// A wooden plank of eight sizes, sound or weak: worn down by bullets, blows and blasts and
// broken into two jointed halves; only a weak plank can be crushed by a car.
#include "game/objects/BasicObject.h"

#include <string>

class Wood : public BasicObject {
public:
    static constexpr uint32_t WOOD1 = 1, WOOD2 = 2, WOOD3 = 3, WOOD4 = 4, WOOD5 = 5, WOOD6 = 6, WOOD7 = 7,
                              WOOD8 = 8;
    static constexpr double HEALTH = 1.5;
    static constexpr double HEALTH_WEAK = 0.3;

    bool weak = false;

    Wood();

    static Wood* make(uint32_t size, double x, double y, double angle = 0, bool weak = false);
    // Width and height in pixels of a plank size (10 by 10 for an unknown one).
    static VorPoint sizeOf(uint32_t size);
    static std::string getStat();

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    void makeDeadBody() override;

private:
    static int32_t _count;
};
