#pragma once
// Level 15: one layout clip, a grid of 24 by 14 cells, difficulty 1.2.
#include "game/levels/LevelBase.h"

class Level15 : public LevelBase {
public:
    Level15() {
        difficultCoef = 1.2;
        _onLoadScript = "scriptIntro";
        addForeground("Level15_mc");
        addBackground("Level15BG_mc");
        _gridSize.setPoint(24, 14);
    }
};
