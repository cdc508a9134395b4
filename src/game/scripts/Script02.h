#pragma once
// The scenes of level 2: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
// prisoner4 is not registered with the scene player; its list is reached by its file name.
#include "game/gui/CutScene.h"

class Script02 {
public:
    Script02() = delete;

    static CutScene::Document prisoner1();   // "s2_prisoner1"
    static CutScene::Document prisoner2();   // "s2_prisoner2"
    static CutScene::Document prisoner3();   // "s2_prisoner3"
    static CutScene::Document cameraFocus(); // "s2_cameraFocus"
    static CutScene::Document prisoner4();   // "s2_prisoner4"
};
