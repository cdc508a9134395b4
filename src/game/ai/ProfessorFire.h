#pragma once
// The armed professor's burst ("attack"): the wheel braked, the body turned to its target and
// the attack animation (his aiming pose); the burst lasts a random 0.4 to 0.8 s of the world
// clock from its start. Every frame while he may attack, the shot timer runs down by the
// firing time and, at 0 or below, one shot leaves and the timer is set to SHOT_INTERVAL; the
// burst ends once its time has passed. While he may not attack it waits, aiming, without end
// (a burst that waited longer than its length then ends on its first allowed frame, with at
// most one shot). Afterwards he pauses 0.5 to 1 s before his vision offers another attack.
// The timer belongs to this schedule for the run: it carries over from burst to burst and
// from life to life. No interrupts.
#include "game/ai/BasicSchedule.h"

class ProfessorFire : public BasicSchedule {
public:
    static constexpr double MIN_BURST = 0.4;
    static constexpr double MAX_BURST = 0.8;
    static constexpr double SHOT_INTERVAL = 0.1;
    static constexpr double MIN_PAUSE = 0.5;
    static constexpr double MAX_PAUSE = 1;

    explicit ProfessorFire(BasicEnemy* unit);

    double shotTimer() const { return _shotTimer; }
    double burstLength() const { return _burstLength; }

protected:
    bool init();
    bool action();
    bool after();

    double _shotTimer = 0;
    double _burstLength = 0;
    double _burstStart = 0;
};
