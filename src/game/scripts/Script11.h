#pragma once
// The scenes of level 11: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script11 {
public:
    Script11() = delete;

    static CutScene::Document intro(); // "s11_intro"
};
