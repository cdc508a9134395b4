#pragma once
// Level 5: one layout clip, a grid of 25 by 13 cells, difficulty 0.7.
#include "game/levels/LevelBase.h"

class Level05 : public LevelBase {
public:
    Level05() {
        difficultCoef = 0.7;
        addForeground("Level05_mc");
        addBackground("Level05BG_mc");
        _gridSize.setPoint(25, 13);
    }
};
