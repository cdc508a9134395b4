#pragma once
// Level 9: one layout clip, a grid of 24 by 8 cells, difficulty 1.
// Queues the boss animations the level needs (the others cached are dropped).
#include "game/core/Art.h"
#include "game/levels/LevelBase.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"

class Level09 : public LevelBase {
public:
    Level09() {
        difficultCoef = 1;
        addForeground("Level09_mc");
        addBackground("Level09BG_mc");
        _gridSize.setPoint(24, 8);
        if (VorG::animationCache)
            VorG::animationCache->cacheWeakAnim({Art::WOLF_BOSS_ATTACK, Art::WOLF_BOSS_FIRE,
                                                 Art::WOLF_BOSS_JUMP, Art::WOLF_BOSS_STAND,
                                                 Art::WOLF_BOSS_WALK, Art::WOLF_BOSS_PARTS});
    }
};
