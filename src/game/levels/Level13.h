#pragma once
// Level 13: three sections of 24 columns at 0, 3072 and 6144, a grid of 72 by 7 cells, difficulty 1.1.
// Queues the boss animations the level needs (the others cached are dropped). The intro
// belongs to the level's entry: a load at a later checkpoint does not call it.
#include "game/core/Art.h"
#include "game/levels/LevelBase.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"

class Level13 : public LevelBase {
public:
    Level13() {
        difficultCoef = 1.1;
        _onLoadScript = "scriptIntro";
        addForeground("Level13a_mc", 0);
        addForeground("Level13b_mc", 3072);
        addForeground("Level13c_mc", 6144);
        addBackground("Level13aBG_mc", 0);
        addBackground("Level13bBG_mc", 3072);
        addBackground("Level13cBG_mc", 6144);
        _gridSize.setPoint(72, 7);
        if (VorG::animationCache)
            VorG::animationCache->cacheWeakAnim(
                {Art::ROBOBOT_BOSS_STAND, Art::ROBOBOT_BOSS_WALK, Art::ROBOBOT_BOSS_ATTACK_ROCKET,
                 Art::ROBOBOT_BOSS_ATTACK_MELEE, Art::ROBOBOT_BOSS_ATTACK_FIRE, Art::ROBOBOT_BOSS_PARTS});
    }

    bool callOnLoadScript() override {
        if (respawnAlias != "null" && !respawnAlias.empty() && respawnAlias != "respawn1") {
            _onLoadScript = "none";
            return false;
        }
        return LevelBase::callOnLoadScript();
    }
};
