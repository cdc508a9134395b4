#pragma once
// The scenes of level 15: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script15 {
public:
    Script15() = delete;

    static CutScene::Document intro();         // "s15_intro"
    static CutScene::Document controlCenter(); // "s15_controlCenter"
};
