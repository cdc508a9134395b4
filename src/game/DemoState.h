#pragma once
// TEMPORARY: the start-up demo state until the game's world state exists. It
// caches a handful of clips behind a progress bar, then runs a small scene
// through the whole framework: crates falling and stacking on a static ground
// (physics bodies drawn with their cached animations), a zombie and the hero
// walking across, crates bursting now and then, thuds when crates land hard.
// Arrows move the view, space drops another crate. Crates and blasts are
// pooled in groups that own them.
#include "vorrel/VorGroup.h"
#include "vorrel/VorState.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>

class DemoCrate;
class DemoHero;
class DemoZombie;
class VorBody;
class VorPhysicsManager;

class DemoState : public VorState {
public:
    static constexpr uint32_t BACKGROUND = 0xFF1C2630;
    static constexpr uint32_t GROUND = 0xFF4A3B2C;
    static constexpr double GROUND_TOP = 540;
    static constexpr int32_t MAX_CRATES = 14;
    static constexpr int32_t SPAWN_EVERY = 40; // frames between new crates while below the cap
    static constexpr double SCROLL_SPEED = 8;  // pixels a frame while an arrow is held

    DemoState();
    ~DemoState() override;

    // Registers the clips with the animation cache and starts it.
    void create() override;
    void update() override;
    // Paints the background first: nothing else clears the buffer.
    void preProcess() override;
    // The scene, or the cache's progress bar while it loads.
    void render() override;
    void free() override;

    bool ready() const { return _ready; }
    double progress() const { return _progress; }
    VorPhysicsManager* physics() const { return _physics.get(); }
    // Crates and blasts constructed so far (the pools' sizes), and how often they were used.
    int32_t cratesMade() const { return _crates.size(); }
    int32_t blastsMade() const { return _blasts.size(); }
    int32_t cratesDropped() const { return _dropped; }
    int32_t bursts() const { return _bursts; }
    VorGroup& crates() { return _crates; }
    DemoZombie* zombie() const { return _zombie; }
    DemoHero* hero() const { return _hero; }
    // Drops a crate of either size at world (x, y).
    DemoCrate* dropCrate(double x, double y);

private:
    void buildScene();
    // Kills the crate with an explosion that throws its neighbours about.
    void burst(DemoCrate* crate);

    // Declared first so that it outlives every body below.
    std::unique_ptr<VorPhysicsManager> _physics;
    std::unique_ptr<VorBody> _ground;
    VorGroup _walkers; // owns the zombie and the hero
    VorGroup _crates;  // owns every DemoCrate
    VorGroup _blasts;  // owns every DemoBlast
    DemoZombie* _zombie = nullptr;
    DemoHero* _hero = nullptr;
    VorEvent::Listener _onProcess, _onFinish;
    bool _ready = false;
    double _progress = 0;
    int32_t _frame = 0;
    int32_t _dropped = 0;
    int32_t _bursts = 0;
};
