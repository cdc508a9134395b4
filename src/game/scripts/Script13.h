#pragma once
// The scenes of level 13: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script13 {
public:
    Script13() = delete;

    static CutScene::Document intro();    // "s13_intro"
    static CutScene::Document invasion(); // "s13_invasion"
};
