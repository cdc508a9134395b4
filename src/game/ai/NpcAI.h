#pragma once
// The walker's brain: standing and walking only. Standing, WALK starts a walk; walking, STAND
// (nothing sensed) stops it; otherwise the ended schedule starts again.
#include "game/ai/BasicAI.h"

class NpcAI : public BasicAI {
public:
    explicit NpcAI(BasicEnemy* unit);

protected:
    void selectNewSchedule() override;
};
