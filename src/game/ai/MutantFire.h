#pragma once
// The mutant's burst ("attack"): the wheel braked, the body turned to its target, the attack
// animation (from frame 1 after another animation, running on after an attack). Every frame
// while fire is allowed the shot timer runs down by the firing time and, at 0 or below, one
// shot leaves and the timer is set to SHOT_INTERVAL; the burst ends on the animation's last
// frame, after which the mutant pauses 0.5 to 1 s before its vision offers another attack.
// While fire is withheld the burst never ends: the mutant stands aiming. The timer belongs
// to this schedule (one per mutant for the run): it is reset neither between bursts nor by
// a new life, so shots keep SHOT_INTERVAL of firing time apart across bursts. No interrupts.
#include "game/ai/BasicSchedule.h"

class MutantFire : public BasicSchedule {
public:
    static constexpr double MIN_PAUSE = 0.5;
    static constexpr double MAX_PAUSE = 1;

    explicit MutantFire(BasicEnemy* unit);

    double shotTimer() const { return _shotTimer; }

protected:
    bool init();
    bool action();
    bool after();

    double _shotTimer = 0;
};
