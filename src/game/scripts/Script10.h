#pragma once
// The scenes of level 10: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script10 {
public:
    Script10() = delete;

    static CutScene::Document timeMachine();  // "s10_timeMachine"
    static CutScene::Document drillingRig();  // "s10_drillingRig"
    static CutScene::Document driverIsDead(); // "s10_driverIsDead"
};
