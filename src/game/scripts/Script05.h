#pragma once
// The scenes of level 5: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script05 {
public:
    Script05() = delete;

    static CutScene::Document openDoor(); // "s5_openDoor"
    static CutScene::Document hiDriver(); // "s5_hiDriver"
};
