#pragma once
// The bomb zombie's attack ("attack"): one step, the self-blast. The bomb's flash and
// explosion at the body, the body dead and replaced at once by its ragdoll without the bomb
// (loot, streak; no hit recorded, credited to nobody), then the bomb blast around the
// ragdoll's trunk. Done at once; no interrupts. On any other body it does nothing.
#include "game/ai/BasicSchedule.h"

class ZombieBombAttack : public BasicSchedule {
public:
    explicit ZombieBombAttack(BasicEnemy* unit);

protected:
    bool selfBlast();
};
