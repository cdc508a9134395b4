#pragma once
// A fire emitter: an invisible rectangle that, while enabled, throws flames (with a yellow
// flash), smoke and dust of its kind, scattered over its rectangle, at its place or at the
// body it follows. The particles join the world's sorted layer, which is then sorted so
// that dust lies behind smoke and smoke behind flames. It joins the object registry when it
// is constructed, under a fresh "staticFire" alias, switched off, and stays there until it
// is killed or the level is cleared. With a life time it switches itself off once that has
// run out (and can then be lit again, for good).
//
// Owners that attach a fire to one of their bodies take one from make(): the run's list
// keeps the fires and hands out again those the registry has let go of.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VorBody;

class DynamicFireEffect : public InvisibleObject {
public:
    static constexpr uint32_t TINY_FIRE = 1;
    static constexpr uint32_t SMALL_FIRE = 2;
    static constexpr uint32_t BIG_FIRE = 3;

    // What a kind makes: the flame particle and its flash size and interval, the smoke and
    // dust particles with their velocity and interval.
    struct KindInfo {
        const char* flame;
        double flashSize;
        double flameInterval;
        std::vector<const char*> smoke; // smoke first, then dust
        double smokeVelocity;           // upwards, pixels per second
        double smokeInterval;
    };
    static const KindInfo& info(uint32_t kind);
    // The fire kind of a layout word: "smallFire", "bigFire", any other the tiny fire.
    static uint32_t kindOf(const std::string& word);

    DynamicFireEffect(double x = 0, double y = 0, double width = 0, double height = 0);

    // A switched-off fire of width by height pixels centred on (x, y), registered. Fires the
    // registry has let go of (a cleared level) are taken again; otherwise a new one.
    static DynamicFireEffect* make(double x, double y, double width, double height);
    // Fires made so far by make (the run's).
    static std::vector<std::unique_ptr<DynamicFireEffect>>& all();

    uint32_t kind = SMALL_FIRE;
    double timeLife = -1; // seconds while enabled; -1 endless
    bool flameFlash = true;
    VorBody* target = nullptr; // followed while set (pooled bodies live for the run)
    VorPoint offset;           // from the target (turned with it) or from the centre

    bool enabled() const { return _isActivated; }
    void setEnabled(bool value) { _isActivated = value; }
    bool isEmitting() const { return _isActivated; }
    // Toggles enabled, then calls the callback.
    void action(Callback callback = {}) override;
    // Follows, emits and counts the life down.
    void update() override;
    // Flames and smoke puffs made since construction (tests, the debug overlay).
    int32_t flames() const { return _flames; }
    int32_t smokes() const { return _smokes; }
    // Where the particles are scattered around.
    VorPoint position() const { return VorPoint(x, y); }

private:
    // The emitting point plus a random whole offset within half the size.
    VorPoint scattered() const;
    double _flameDelay = 0;
    double _smokeDelay = 0;
    int32_t _flames = 0, _smokes = 0;
};
