#pragma once
// Level 3: one layout clip, a grid of 24 by 14 cells, difficulty 0.6.
// When loading ends it gives the hero the level's fixed starting kit.
#include "game/levels/LevelBase.h"

class Level03 : public LevelBase {
public:
    Level03() {
        difficultCoef = 0.6;
        addForeground("Level03_mc");
        addBackground("Level03BG_mc");
        _gridSize.setPoint(24, 14);
        eventLoaded.addListener([this](const VorEvent::Args&) { onAjustments(); });
    }

    // The starting kit, whatever the save held; the next read of the saved record is refused.
    void onAjustments();
};
