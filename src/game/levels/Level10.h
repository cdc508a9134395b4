#pragma once
// Level 10: one layout clip, a grid of 24 by 17 cells, difficulty 1.1.
#include "game/levels/LevelBase.h"

class Level10 : public LevelBase {
public:
    Level10() {
        difficultCoef = 1.1;
        addForeground("Level10_mc");
        addBackground("Level10BG_mc");
        _gridSize.setPoint(24, 17);
    }
};
