#pragma once
// Level 14: three sections of 24 columns at 0, 3072 and 6144, a grid of 72 by 7 cells, difficulty 1.2.
#include "game/levels/LevelBase.h"

class Level14 : public LevelBase {
public:
    Level14() {
        difficultCoef = 1.2;
        addForeground("Level14a_mc", 0);
        addForeground("Level14b_mc", 3072);
        addForeground("Level14c_mc", 6144);
        addBackground("Level14aBG_mc", 0);
        addBackground("Level14bBG_mc", 3072);
        addBackground("Level14cBG_mc", 6144);
        _gridSize.setPoint(72, 7);
    }
};
