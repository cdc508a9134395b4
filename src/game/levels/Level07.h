#pragma once
// Level 7: one layout clip, a grid of 24 by 13 cells, difficulty 0.9.
#include "game/levels/LevelBase.h"

class Level07 : public LevelBase {
public:
    Level07() {
        difficultCoef = 0.9;
        _onLoadCameraTargetAlias = "cameraIntro1";
        _onLoadScript = "scriptIntro";
        addForeground("Level07_mc");
        addBackground("Level07BG_mc");
        _gridSize.setPoint(24, 13);
    }
};
