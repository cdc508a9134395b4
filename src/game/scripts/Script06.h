#pragma once
// The scenes of level 6: each function reads its task list anew from the scenes folder
// (assets/scenes/<scene id>.xml) and yields none when the list cannot be read.
#include "game/gui/CutScene.h"

class Script06 {
public:
    Script06() = delete;

    static CutScene::Document goBiobots();        // "s6_goBiobots"
    static CutScene::Document returnToBase();     // "s6_returnToBase"
    static CutScene::Document prepareToJourney(); // "s6_prepareToJourney"
};
