#pragma once
// A character that fires rifle bursts through the burst schedule (FinaFire): the schedule
// times the shots and asks the body for each one, then for its rest before the next burst.

class IBurstFire {
public:
    virtual ~IBurstFire() = default;

    // One shot of the burst.
    virtual void fireAttack() = 0;
    // The burst is over: no new one for this many seconds.
    virtual void restAfterBurst(double seconds) = 0;
};
