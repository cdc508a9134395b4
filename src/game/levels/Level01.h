#pragma once
// Level 1: one layout clip, a grid of 24 by 14 cells, difficulty 0.8.
// When loading ends it gives the hero the level's fixed starting kit.
#include "game/levels/LevelBase.h"

class Level01 : public LevelBase {
public:
    Level01() {
        difficultCoef = 0.8;
        _onLoadCameraTargetAlias = "cameraIntro1";
        _onLoadScript = "scriptIntro";
        addForeground("Level01_mc");
        addBackground("Level01BG_mc");
        _gridSize.setPoint(24, 14);
        eventLoaded.addListener([this](const VorEvent::Args&) { onAjustments(); });
    }

    // The starting kit, whatever the save held; the next read of the saved record is refused.
    void onAjustments();
};
