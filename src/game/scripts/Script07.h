#pragma once
// The scenes of level 7: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script07 {
public:
    Script07() = delete;

    static CutScene::Document intro();      // "s7_intro"
    static CutScene::Document needKey();    // "s7_needKey"
    static CutScene::Document successKey(); // "s7_successKey"
    static CutScene::Document failureKey(); // "s7_failureKey"
};
