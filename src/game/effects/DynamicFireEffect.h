#pragma once
// A fire emitter: an invisible rectangle that, while switched on, throws fire particles of
// its kind at its place or at the body it follows. It registers itself in the object
// registry under a fresh "staticFire" alias, switched off, and stays there until the level
// is cleared. With a life time it switches itself off once that has run out.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

#include <memory>
#include <string>
#include <vector>

class VorBody;

class DynamicFireEffect : public InvisibleObject {
public:
    static constexpr uint32_t TINY_FIRE = 1;
    static constexpr uint32_t SMALL_FIRE = 2;
    static constexpr uint32_t BIG_FIRE = 3;
    static constexpr double EMIT_INTERVAL = 0.1; // seconds between two particles

    DynamicFireEffect(double x = 0, double y = 0, double width = 0, double height = 0);

    // A switched-off emitter of width by height pixels centred on (x, y), registered. Emitters
    // the registry has let go of (a cleared level) are taken again; otherwise a new one.
    static DynamicFireEffect* make(double x, double y, double width, double height);
    // Emitters made so far (the run's).
    static std::vector<std::unique_ptr<DynamicFireEffect>>& all();

    uint32_t kind = SMALL_FIRE;
    VorBody* target = nullptr; // followed while set (pooled bodies live for the run)
    VorPoint offset;           // from the target, turned with it
    double timeLife = -1;      // seconds while emitting; -1 endless

    // Toggles emitting, then calls the callback.
    void action(Callback callback = {}) override;
    // Follows, counts the life down and emits.
    void update() override;
    bool isEmitting() const { return _isEmitting; }
    // Centre of the emitter in world pixels.
    VorPoint position() const { return VorPoint(x + width / 2, y + height / 2); }

private:
    bool _isEmitting = false;
    double _emitDelay = 0;
};
