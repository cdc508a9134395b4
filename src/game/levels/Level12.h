#pragma once
// Level 12: three sections of 24 columns at 0, 3072 and 6144, a grid of 72 by 7 cells, difficulty 1.1.
#include "game/levels/LevelBase.h"

class Level12 : public LevelBase {
public:
    Level12() {
        difficultCoef = 1.1;
        addForeground("Level12a_mc", 0);
        addForeground("Level12b_mc", 3072);
        addForeground("Level12c_mc", 6144);
        addBackground("Level12aBG_mc", 0);
        addBackground("Level12bBG_mc", 3072);
        addBackground("Level12cBG_mc", 6144);
        _gridSize.setPoint(72, 7);
    }
};
