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
// Pooled in the objects group like the other creatures: make takes a biobot that no longer
// exists before it constructs one, and create starts its life afresh (route included).
#include "game/objects/ArmedRouteWalker.h"
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <memory>
#include <string>

class PartOf;
class VorSprite;
class WayPoint;

class EnemyBiobot : public ArmedRouteWalker<BasicCreature> {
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
    static constexpr double JUMP_FORCE = -260;
    static constexpr double RUN_SPEED = 14;
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double HEAD_SHOT_FORCE = 0.1;
    static constexpr double DEADLY_FORCE_OF_BLOW = 20;

    EnemyBiobot();
    ~EnemyBiobot() override;

    // A biobot facing left (1) or right (-1) at (x, y), created: one that no longer exists
    // from the objects group, else a new one.
    static EnemyBiobot* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    void create() override;
    // The head zone (unless shot), brain, wheel, joint, alias; it stays in the objects group
    // for its next life.
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, its loot and the sound; no
    // statistic, no streak.
    void makeDeadBody() override;
    void update() override;
    void render() override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // allowAttack, then the base's action: it turns to attackDir and is alerted now, so that
    // its re-plans head for its target.
    void action(Callback callback = {}) override;
    std::string alias() const override { return _alias; }

    // Whether a burst may start now at its target: a character or the hero in the clear line
    // from the middle of its barrel (the aim stays when it is; otherwise arm and head are put
    // back).
    bool isCanFire() override;
    // One enemy bullet from the muzzle along the arm.
    void fireAttack() override;

    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }
    VorSprite* spriteWeapon() const { return _spriteWeapon.get(); }
    VorSprite* spriteHead() const { return _spriteHead.get(); }

protected:
    bool bleeds() const override { return false; }
    // The alerted re-plan heads for the character or hero it is after (the owner of a foot
    // wheel it saw).
    const BasicObject* huntedTarget() override;

private:
    // Whether the target is one it shoots at and hunts: a character or the hero.
    static bool accepts(const BasicObject* target);
    // The owner of a foot wheel (the hero's or a character's), else the object itself.
    static BasicObject* ownerOf(BasicObject* o);
    void aimToTarget();
    VorPoint aimPointOf(BasicObject* target) const;
    void placeSprites();
    void onHeadShot(PartOf* part);

    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    std::unique_ptr<VorSprite> _spriteHead;
    std::unique_ptr<VorSprite> _spriteWeapon;
};
