#pragma once
// The scenes of level 1: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script01 {
public:
    Script01() = delete;

    static CutScene::Document intro();    // "s1_intro"
    static CutScene::Document trapped();  // "s1_trapped"
    static CutScene::Document openTrap(); // "s1_openTrap"
};
