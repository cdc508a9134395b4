#pragma once
// The scenes of level 8: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script08 {
public:
    Script08() = delete;

    static CutScene::Document biobotTrap(); // "s8_biobotTrap"
};
