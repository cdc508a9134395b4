#pragma once
// The scenes of level 9: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script09 {
public:
    Script09() = delete;

    static CutScene::Document intro();          // "s9_intro"
    static CutScene::Document boss();           // "s9_boss"
    static CutScene::Document workIsFinished(); // "s9_workIsFinished"
};
