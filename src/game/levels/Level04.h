#pragma once
// Level 4: one layout clip, a grid of 24 by 13 cells, difficulty 0.65.
#include "game/levels/LevelBase.h"

class Level04 : public LevelBase {
public:
    Level04() {
        difficultCoef = 0.65;
        addForeground("Level04_mc");
        addBackground("Level04BG_mc");
        _gridSize.setPoint(24, 13);
    }
};
