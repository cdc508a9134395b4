#pragma once
// The scenes of level 12: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script12 {
public:
    Script12() = delete;

    static CutScene::Document returnToBase(); // "s12_returnToBase"
};
