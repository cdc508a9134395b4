#pragma once
// A particle source placed in a level (falling leaves, dust, drips, smoke): while emitting
// it makes one animated particle of its variety every `interval` seconds at a random point
// of its rectangle, with a velocity, drag, spin and spin drag drawn within its bounds, and
// an optional sound attached to the particle; leaves come translucent, scaled and blended
// over the scene. Without `cycle` it makes one particle each time it is switched on. Alias
// calls toggle it.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

#include <string>

class StaticEffect : public InvisibleObject {
public:
    StaticEffect(double x = 0, double y = 0, double width = 0, double height = 0);

    std::string variety; // the particle's animation name
    double interval = 0; // seconds between two particles
    bool cycle = false;
    VorPoint lowerVelocity, upperVelocity, drag;
    double lowerAngularVelocity = 0, upperAngularVelocity = 0, angularDrag = 0;
    std::string sound = "none";

    void setEnabled(bool value) { _isActivated = value; }
    bool isEmitting() const { return _isActivated; }
    // The same alias again changes nothing.
    void setAlias(const std::string& value) override;
    // Toggles emitting, then calls the callback.
    void action(Callback callback = {}) override;
    void update() override;
    // Particles made since construction (tests, the debug overlay).
    int32_t made() const { return _made; }

private:
    void emit();
    double _emitDelay = 0;
    bool _reported = false; // an unknown variety is logged once
    int32_t _made = 0;
};
