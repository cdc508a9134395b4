#pragma once
// Level 6: one layout clip, a grid of 24 by 13 cells, difficulty 0.8.
#include "game/levels/LevelBase.h"

class Level06 : public LevelBase {
public:
    Level06() {
        difficultCoef = 0.8;
        addForeground("Level06_mc");
        addBackground("Level06BG_mc");
        _gridSize.setPoint(24, 13);
    }
};
