#pragma once
// Level 2: one layout clip, a grid of 24 by 13 cells, difficulty 0.9.
#include "game/levels/LevelBase.h"

class Level02 : public LevelBase {
public:
    Level02() {
        difficultCoef = 0.9;
        addForeground("Level02_mc");
        addBackground("Level02BG_mc");
        _gridSize.setPoint(24, 13);
    }
};
