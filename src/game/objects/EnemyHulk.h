#pragma once
// The giant zombie: a big, slow melee creature of the zombie faction. It strikes with an
// upward sweep of six points from frame 10 that hurts 2, takes 6 health (times the level's
// difficulty), is crushed only by objects falling faster than 110 pixels per second, dies at
// once from bullets of total damage 1 in its head zone, and falls into its ragdoll
// (HulkPart), counting a kill and a giant for the hero.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class PartOf;

class EnemyHulk : public BasicCreature {
public:
    static constexpr uint32_t COLOR_GREEN = 0;
    static constexpr double HEAD_SHOT_HEALTH = 1;
    static constexpr double HEAD_SHOT_FORCE = 0.2;

    EnemyHulk();
    ~EnemyHulk() override;

    static EnemyHulk* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }

    void create() override;
    void kill() override;
    void makeDeadBody() override;
    // Plays the key followed by the colour digit.
    void switchAnimation(const std::string& key, bool force = false) override;
    void getConditions() override;

private:
    void onHeadShot(PartOf* part);

    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    uint32_t _varietyColor = COLOR_GREEN;
};
