#pragma once
// The mini spider: small, fast and weak, with no attack schedule. Whenever its body touches
// a hostile it bites it (a push and the mini spider's damage), turns about and bounces off,
// and may bite again BITE_INTERVAL seconds later; its vision turns it back to the prey at the
// next think. It leaps at any obstacle in front of it while it sees a hostile, jump zone or
// not (SpiderMiniJump). Killed, it bursts in a small toxic splash and leaves no ragdoll; the
// hero's kill counts in the statistics but not in the kill streak. Three colours.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicSpider.h"

#include <cstdint>
#include <string>

class EnemySpiderMini : public BasicSpider {
public:
    static constexpr double BITE_INTERVAL = 0.2;
    // The bite's push: across (towards the facing side) and up.
    static constexpr double BITE_X = 4.5;
    static constexpr double BITE_Y = -5;

    EnemySpiderMini();
    ~EnemySpiderMini() override;

    static EnemySpiderMini* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    void create() override;
    // When dead: the kill, the splash, the kill in the statistics, loot.
    void makeDeadBody() override;
    // Every obstacle in front at about its height is one to leap.
    void sense() override;
    // The vehicle death, else the bite of a hostile; then the enemy base's contact rules.
    void addContact(const VorContact& c) override;

    double attackInterval() const { return _attackInterval; }

protected:
    bool usesJumpZones() const override { return false; }
    void beforeBrain() override;

    double _attackInterval = 0;
};
