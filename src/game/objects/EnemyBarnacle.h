#pragma once
// The barnacle: a fixed body hanging from the ceiling that watches the space below it. It
// shoots its tongue at a hostile it sees below within reach; the tip flies 30 pixels an
// update through walls and hooks the first hostile creature, the hero or breakable prop it
// meets (a creature at its centre, anything else at the tip; rocks never). The hook is a
// chain of two beads (BarnacleTongue): the prey's bead jointed to the prey, the barnacle's
// bead jointed to the barnacle (turning at most 40 degrees one way) and a motorised sliding
// joint between the beads that reels the prey up at 5 metres a second. A hooked hero is
// frozen until he is released. Whatever is in its mouth sensor is bitten every 11th think.
// A missed tongue flies home at 10 pixels an update. It never walks, never alerts and has
// no head shot; it dies from damage, from a vehicle, or when its tongue is stretched past
// TEAR_LENGTH (credited to nobody), releasing the hook, and falls apart into its ragdoll.
//
// Pooled in the foreground-objects layer by class (make).
#include "game/objects/BasicCreature.h"

#include <memory>
#include <string>
#include <vector>

class BarnacleTongue;
class Player;
class VorSprite;

class EnemyBarnacle : public BasicCreature {
public:
    static constexpr double REACH = 300;         // pixels: sight below
    static constexpr double MIN_ANGLE = 55;      // degrees, exclusive (90 straight down)
    static constexpr double MAX_ANGLE = 135;
    static constexpr double TONGUE_SPEED = 30;   // pixels an update, out
    static constexpr double RETURN_SPEED = 10;   // pixels an update, home
    static constexpr double TONGUE_START = 34;   // the tip leaves this far below the centre
    static constexpr double MOUTH = 20;          // the bite's point below the centre
    static constexpr double TEAR_LENGTH = 350;   // pixels of tongue that tear it off
    static constexpr double SEGMENT = 10;        // pixels of the middle's frame
    static constexpr int32_t EAT_INTERVAL = 10;  // thinks between two bites, plus one
    static constexpr int32_t FIRE_FRAME = 22;
    static constexpr double PULL_SPEED = -5;     // metres per second along the tongue
    static constexpr double PULL_FORCE = 30;
    static constexpr double TURN_LIMIT = -40;    // degrees the barnacle's bead may turn

    EnemyBarnacle();
    ~EnemyBarnacle() override;

    // A barnacle of the pool (or a new one) at (x, y), created. No facing, no alias.
    static EnemyBarnacle* make(double x, double y);
    static std::string getStat();

    void create() override;
    // The hook (a hooked hero freed), the tongue, then the base's kill.
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, the splash, loot, streak, sound.
    void makeDeadBody() override;
    void update() override;
    // The tongue's tip, its middle, then the barnacle over both.
    void render() override;
    void getConditions() override;
    // While standing: the first hostile below within reach and in sight is the target.
    void vision() override;
    // The base's ray, but the barnacle's own shapes (the mouth below the ray's start) never
    // block its sight.
    BasicObject* seeToPoint(const VorPoint* point, double offsetX = 0, double offsetY = -15) override;

    // The attack schedule's calls.
    void fire();
    void updateTongue();
    void fireEnd();
    bool isCancelAttack() const { return _fireCanceled; }
    // The tip flies home from the point (the middle's end when none is given).
    void fireCancel(double px = -1, double py = -1);
    void updateMidsection();
    // Frees a hooked hero and removes the beads with their joints.
    void destroyHook();
    // The bite clock: every 11th think, everything hostile or breakable in the mouth.
    void updateSensor();

    VorSprite* tongue() const { return _tongue.get(); }
    VorSprite* tongueMidsection() const { return _midsection.get(); }
    const std::vector<BarnacleTongue*>& hookParts() const { return _hookParts; }
    const VorPoint& tongueVelocity() const { return _tongueVelocity; }
    int32_t eatInterval() const { return _eatInterval; }
    // Whether the object lies below within reach and within the angles.
    bool isCanAttack(const BasicObject* object) const;

private:
    void makeHook(double hx, double hy);
    void playHitSound(const BasicObject* object);
    void freeHero();

    std::unique_ptr<VorSprite> _tongue;
    std::unique_ptr<VorSprite> _midsection;
    VorPoint _tongueVelocity;
    VorPoint _tongueTarget;
    bool _fireCanceled = false;
    std::vector<BarnacleTongue*> _hookParts;
    int32_t _eatInterval = 0;
    VorObject* _midsectionTarget = nullptr;
    double _prevDistance = -1;
    std::vector<VorBody*> _under;
    // The hero this barnacle froze, freed with the hook whatever became of the target.
    Player* _frozen = nullptr;
};
