#pragma once
// The scenes of level 4: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script04 {
public:
    Script04() = delete;

    static CutScene::Document downPlatform(); // "s4_downPlatform"
};
