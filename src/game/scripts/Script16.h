#pragma once
// The scenes of level 16: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script16 {
public:
    Script16() = delete;

    static CutScene::Document sos();    // "s16_sos"
    static CutScene::Document theEnd(); // "s16_theEnd"
};
