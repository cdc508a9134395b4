#pragma once
// The spider: patrols, sees and alerts by the enemy base's rules, bites what stands within
// reach in front of it with a sweeping five-point claw from frame 14 that can hit several
// objects in one bite, and jumps over obstacles, but only while a jump zone grants it.
// Two colours, drawn at every creation. Killed, it falls apart into its ragdoll (SpiderPart)
// with green blood.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicSpider.h"

#include <cstdint>
#include <string>

class EnemySpider : public BasicSpider {
public:
    static constexpr uint32_t COLOR_RED = 0;
    static constexpr uint32_t COLOR_ORANGE = 1;

    EnemySpider();
    ~EnemySpider() override;

    // A spider of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemySpider* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    void create() override;
    // When dead: the kill, the ragdoll pushed by the hit, loot, streak, statistics, sound.
    void makeDeadBody() override;
};
