#pragma once
// An electric-shock emitter: an invisible rectangle that, while switched on, throws a shock
// with a blue flash, blue sparks and a crackle every 0.28 seconds at its place or at the body
// it follows. Switching it on registers it for updates; with a life time it switches itself
// off once that has run out.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

#include <memory>
#include <vector>

class VorBody;

class DynamicElectroEffect : public InvisibleObject {
public:
    static constexpr double SHOCK_INTERVAL = 0.28; // seconds between two shocks

    DynamicElectroEffect(double x = 0, double y = 0, double width = 0, double height = 0);

    // A switched-off emitter of width by height pixels centred on (x, y). Emitters that are
    // off and out of the registry are taken again; otherwise a new one.
    static DynamicElectroEffect* make(double x, double y, double width, double height);
    // Emitters made so far (the run's).
    static std::vector<std::unique_ptr<DynamicElectroEffect>>& all();

    VorBody* target = nullptr; // followed while set (pooled bodies live for the run)
    VorPoint offset;           // from the target, turned with it
    double timeLife = -1;      // seconds while on; -1 endless

    // Switches it on (registered for updates) or off (out of the registry); then the callback.
    void action(Callback callback = {}) override;
    // Follows, counts the life down and shocks.
    void update() override;
    void kill() override;
    bool isOn() const { return _isOn; }
    bool enabled() const { return _isOn; }
    VorPoint position() const { return VorPoint(x, y); }
    // Shocks made since construction (tests, the debug overlay).
    int32_t shocks() const { return _shocks; }

private:
    void shock();
    bool _isOn = false;
    double _shockDelay = 0;
    int32_t _shocks = 0;
};
