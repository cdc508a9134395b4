#pragma once
// Level 8: one layout clip, a grid of 24 by 13 cells, difficulty 1.
#include "game/levels/LevelBase.h"

class Level08 : public LevelBase {
public:
    Level08() {
        difficultCoef = 1;
        addForeground("Level08_mc");
        addBackground("Level08BG_mc");
        _gridSize.setPoint(24, 13);
    }
};
