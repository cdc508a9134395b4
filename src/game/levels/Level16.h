#pragma once
// Level 16: one layout clip, a grid of 24 by 14 cells, difficulty 1.25.
// Queues the boss animations the level needs (the others cached are dropped).
#include "game/core/Art.h"
#include "game/levels/LevelBase.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"

class Level16 : public LevelBase {
public:
    Level16() {
        difficultCoef = 1.25;
        addForeground("Level16_mc");
        addBackground("Level16BG_mc");
        _gridSize.setPoint(24, 14);
        if (VorG::animationCache)
            VorG::animationCache->cacheWeakAnim(
                {Art::ROBOBOT_BOSS_STAND, Art::ROBOBOT_BOSS_WALK, Art::ROBOBOT_BOSS_ATTACK_ROCKET,
                 Art::ROBOBOT_BOSS_ATTACK_MELEE, Art::ROBOBOT_BOSS_ATTACK_FIRE, Art::ROBOBOT_BOSS_PARTS});
    }
};
