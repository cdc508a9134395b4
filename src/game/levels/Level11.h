#pragma once
// Level 11: three sections of 24 columns at 0, 3072 and 6144, a grid of 72 by 7 cells, difficulty 1.1.
#include "game/levels/LevelBase.h"

class Level11 : public LevelBase {
public:
    Level11() {
        difficultCoef = 1.1;
        _onLoadCameraTargetAlias = "camera1";
        _onLoadScript = "scriptIntro";
        addForeground("Level11a_mc", 0);
        addForeground("Level11b_mc", 3072);
        addForeground("Level11c_mc", 6144);
        addBackground("Level11aBG_mc", 0);
        addBackground("Level11bBG_mc", 3072);
        addBackground("Level11cBG_mc", 6144);
        _gridSize.setPoint(72, 7);
    }
};
