#pragma once
// The scenes of level 3: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script03 {
public:
    Script03() = delete;

    static CutScene::Document hello();   // "s3_hello"
    static CutScene::Document whatsUp(); // "s3_whats_up"
    static CutScene::Document mission(); // "s3_mission"
};
