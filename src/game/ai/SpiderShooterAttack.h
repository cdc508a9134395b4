#pragma once
// The spider shooter's lob ("attack"): the wheel braked, the body turned to its target and
// the attack animation (from frame 1 after another animation; an attack after an attack
// runs on); at frame 10, with a target, one toxic rocket; done on the animation's last
// frame, so each pass through the animation fires once. No interrupts.
#include "game/ai/BasicSchedule.h"

class SpiderShooterAttack : public BasicSchedule {
public:
    explicit SpiderShooterAttack(BasicEnemy* unit);

protected:
    bool aim();
    bool fire();
};
