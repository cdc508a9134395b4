#pragma once
// The companion: the hero's armed friend. She walks and runs way-point routes (WayPointBot),
// sees the hero's enemies and fires short rifle bursts at the characters among them, strikes
// what is in reach in front of her, smashes props where her route says so, jumps where her
// route or an obstacle asks for it, works at work markers, and shows her health on the
// heads-up display's big bar ("title_friend").
//
// She is of the hero's faction and collision category: the hero's bullets pass through her,
// enemy bullets hit her body and her foot wheel. She has no head zone, and the only contact
// that can kill her is a car, truck or trolley striking her body faster than VEHICLE_SPEED
// while her health is at most SAFE_HEALTH. Dying she falls into a ragdoll (FinaPart) that the
// hero revives with the action key; if nobody does before the help pointer runs out, the game
// is over (condition 1, "friend died").
//
// Never pooled: kill takes her out of the objects group, so every make constructs.
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/ArmedRouteWalker.h"
#include "game/objects/BasicEnemy.h"

#include <cstdint>
#include <memory>
#include <string>

class EffectExplosion;
class VorSprite;
class VorTaskManager;
class WayPoint;

class EnemyFina : public ArmedRouteWalker<BasicEnemy>, public ISpecialAbility {
public:
    // Pivots of the rifle arm and of the head and hair, and the muzzle before the arm's turn,
    // from her centre, for the art facing left.
    static constexpr double WEAPON_X = 6;
    static constexpr double WEAPON_Y = -6;
    static constexpr double HEAD_X = -1;
    static constexpr double HEAD_Y = -11;
    static constexpr double BULLET_X = -42;
    static constexpr double BULLET_Y = 1;
    // A shot: speed, damage and the spread either way (degrees).
    static constexpr double BULLET_FORCE = 40;
    static constexpr double BULLET_DAMAGE = 0.3;
    static constexpr double SPREAD = 5;
    // A vehicle faster than this (px/s at the contact) kills her, unless her health is above
    // SAFE_HEALTH (scenes set 999 to make her safe).
    static constexpr double VEHICLE_SPEED = 200;
    static constexpr double SAFE_HEALTH = 100;
    static constexpr double JUMP_FORCE = -260;
    static constexpr double RUN_SPEED = 14;
    // Seconds from the end of the help pointer to the game-over screen.
    static constexpr double GAME_OVER_DELAY = 2.5;
    // The caption of her big bar.
    static constexpr const char* TITLE = "title_friend";

    EnemyFina();
    ~EnemyFina() override;

    // A new companion facing left (1) or right (-1) at (x, y), created.
    static EnemyFina* make(double x, double y, int32_t facing = 1);
    // The number of constructions, " - EnemyFina".
    static std::string getStat();

    void create() override;
    // Big bar hidden, brain reset, wheel and joint gone, alias unregistered, out of the
    // objects group.
    void kill() override;
    // The death: the ragdoll pushed by the hit, the help pointer on its body, the motivator.
    void makeDeadBody() override;
    void update() override;
    // Her body, then hair, head and rifle arm while aiming.
    void render() override;
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    // Harmless: calling her alias does nothing.
    void action(Callback callback = {}) override;
    std::string alias() const override { return _alias; }
    // Registers her, then resumes the route the object registry remembers for the alias.
    void setAlias(const std::string& value) override { ArmedRouteWalker::setAlias(value); }

    // The alias of the way point she is sent to ("null" for none).
    const std::string& targetAlias() const { return way.targetAlias(); }

    // Whether a burst may start now at her target: a character in the clear line from the
    // middle of her barrel (the aim stays when it is; otherwise the arm and head are put back).
    bool isCanFire() override;
    // One shot from the muzzle along the arm.
    void fireAttack() override;
    // Removed at once, with no ragdoll and no help pointer.
    void activateSpecialAbility() override;
    // Ten healing particles, the healing effect that follows her, the aid-kit sound.
    void healing();

    // While set her brain works (the work animation plays) until it is cleared.
    virtual bool workingMode() const { return _workingMode; }
    virtual void setWorkingMode(bool value) { _workingMode = value; }
    bool showHealthBar() const { return _showHealthBar; }
    // false hides the big bar; true shows it with her health.
    void setShowHealthBar(bool value);

    VorSprite* spriteWeapon() const { return _spriteWeapon.get(); }
    VorSprite* spriteHead() const { return _spriteHead.get(); }
    VorSprite* spriteHair() const { return _spriteHair.get(); }
    double aimAngle() const { return _aimAngle; }
    VorTaskManager* tasks() const { return _tm.get(); }

protected:
    // The alerted re-plan heads for the character she is after.
    const BasicObject* huntedTarget() override;
    // WORK in working mode.
    void extraConditions(VorCondition& conditions) override;

    bool _workingMode = false;

private:
    // The arm, head and hair turned toward the target's head (or centre).
    void aimToTarget();
    // The point the target is aimed at.
    VorPoint aimPointOf(const BasicObject* target) const;
    // Arm, head and hair at their places for the art facing left (before the aim).
    void placeSprites();
    // The help pointer ran out: game over.
    void onDied();
    void showBar();

    bool _showHealthBar = true;
    bool _barYielded = false; // her bar gave way to a boss's and comes back after it
    double _aimAngle = 0;
    double _lastHealth = 0;
    std::unique_ptr<VorSprite> _spriteHair;
    std::unique_ptr<VorSprite> _spriteHead;
    std::unique_ptr<VorSprite> _spriteWeapon;
    std::unique_ptr<VorTaskManager> _tm;
    EffectExplosion* _healingEffect = nullptr;
};
