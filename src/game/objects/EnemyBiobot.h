#pragma once
// The biobot: a hostile armed soldier built like the companion. It walks way-point routes
// (WayPointBot), hunts along them toward its target for a while after an alert, sees the hero,
// the companion and the creatures of its hostile groups and fires rifle bursts of enemy
// bullets at the characters and the hero among them, strikes what is in reach in front of it,
// smashes props where its route says so and jumps where its route or an obstacle asks for it
// (BiobotAI). One bullet of 0.1 in its head zone kills it at once. It dies into a seven-piece
// ragdoll that bleeds (BiobotPart) and spills its coins; its death counts in no statistic and
// feeds no streak.
//
// Never pooled: kill takes it out of the objects group, so every make constructs.
#include "game/ai/WayPointBot.h"
#include "game/interfaces/IBot.h"
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <memory>
#include <string>

class PartOf;
class VorSprite;
class WayPoint;

class EnemyBiobot : public BasicCreature, public IBot {
public:
    // Pivots of the rifle arm and of the head, and the muzzle before the arm's turn, from its
    // centre, for the art facing left.
    static constexpr double WEAPON_X = 6;
    static constexpr double WEAPON_Y = -6;
    static constexpr double HEAD_X = -1;
    static constexpr double HEAD_Y = -11;
    static constexpr double BULLET_X = -42;
    static constexpr double BULLET_Y = 1;
    // A shot: speed, damage and the spread either way (degrees).
    static constexpr double BULLET_FORCE = 40;
    static constexpr double BULLET_DAMAGE = 0.3;
    static constexpr double SPREAD = 8;
    static constexpr double TARGET_HOLD = 0.4;
    static constexpr double FALL_SPEED = 48;
    static constexpr double JUMP_FORCE = -260;
    static constexpr double RUN_SPEED = 14;
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double HEAD_SHOT_FORCE = 0.1;
    static constexpr double DEADLY_FORCE_OF_BLOW = 20;

    EnemyBiobot();
    ~EnemyBiobot() override;

    // A new biobot facing left (1) or right (-1) at (x, y), created.
    static EnemyBiobot* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    bool aimMode = false;      // exactly while the fire animation is current
    double attackInterval = 0; // rest before the next burst (s); falls every frame
    double targetInterval = 0; // seconds until vision may take a new target; falls every frame
    double totalHealth = 0;    // health at creation
    bool allowAttack = true;   // stored from the layout and by action, never read
    WayPointBot way{this};     // its route

    void create() override;
    // The head zone (unless shot), brain, wheel, joint, alias; out of the objects group.
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, its loot and the sound; no
    // statistic, no streak.
    void makeDeadBody() override;
    // A change of key: "fire" turns aim mode on (from frame 1, no bob), any other off.
    void switchAnimation(const std::string& key, bool force = false) override;
    void update() override;
    void render() override;
    void vision() override;
    void sense() override;
    void getConditions() override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // allowAttack, then the base's action: it turns to attackDir and is alerted now, so that
    // its re-plans head for its target.
    void action(Callback callback = {}) override;
    std::string alias() const override { return _alias; }
    // Registers it, then resumes the route the object registry remembers for the alias.
    void setAlias(const std::string& value) override;

    // --- Route (IBot) ---
    void setWayPoint(const std::string& alias) override;
    WayPointBot* route() override { return &way; }
    WayPoint* wayPoint() const { return way.wayPoint(); }
    bool isPointReached() { return way.isPointReached(); }
    void nextWayPoint() { way.nextWayPoint(); }

    // Whether a burst may start now at its target: a character or the hero in the clear line
    // from the middle of its barrel (the aim stays when it is; otherwise arm and head are put
    // back).
    bool isCanFire();
    // One enemy bullet from the muzzle along the arm.
    void fireAttack();

    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }
    VorSprite* spriteWeapon() const { return _spriteWeapon.get(); }
    VorSprite* spriteHead() const { return _spriteHead.get(); }

protected:
    bool bleeds() const override { return false; }

private:
    // Whether the target is one it shoots at and hunts: a character or the hero.
    static bool accepts(const BasicObject* target);
    // The owner of a foot wheel (the hero's or a character's), else the object itself.
    static BasicObject* ownerOf(BasicObject* o);
    void aimToTarget();
    VorPoint aimPointOf(BasicObject* target) const;
    void placeSprites();
    void onHeadShot(PartOf* part);

    std::string _curAnimKey;
    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    double _bob = 0;
    std::unique_ptr<VorSprite> _spriteHead;
    std::unique_ptr<VorSprite> _spriteWeapon;
};
