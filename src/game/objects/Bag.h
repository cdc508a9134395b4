#pragma once
// A breakable bag of coins: shot, struck, blasted or run over, it bursts in its next update
// into 20 to 100 coins' worth and, now and then, one box of ammunition for one of the hero's
// guns. Carried by conveyors; not in the object registry. Pooled in the objects layer.
#include "game/objects/BasicObject.h"

#include <string>

class Bag : public BasicObject {
public:
    Bag();
    ~Bag() override;

    static Bag* make(double x, double y, double angle = 0);
    static std::string getStat();

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    void makeDeadBody() override;
    // Coins worth the amount spilled from the bag's centre (at most eleven steps) and, when
    // the spill ended within ten, maybe one ammunition box.
    void dropLoot(int32_t amount);
};
