#pragma once
// The armed professor, a scientist of the mutants' side with a sub-machine gun: he patrols,
// sees farther than others (VISION_RADIUS), picks the farthest hostile body in sight (foot
// wheels only when no body is seen, an alerted ally's alert last), walks toward it and fires
// bursts at it (ProfessorAI, ProfessorFire). While attacking he draws his own head and gun
// over the body, turned toward the target every frame (the head clamped, both bobbing with
// the attack). While allowAttack is off he aims but holds his fire until his action (a back
// door lets him out so). A full point of bullet damage on his head zone is a head shot. He
// dies into his ragdoll (ProfessorPart), spills coins and ammunition and calls the action of
// his targetAlias ("null" calls nobody).
//
// Pooled in the objects layer by its tag (make); create gives every life allowAttack on and
// no death target.
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PartOf;
class VorSprite;

class EnemyEvilProfessor : public BasicCreature {
public:
    // Pivots of the gun and the head, and the muzzle, from the body's position (for a body
    // facing left).
    static constexpr double WEAPON_X = 15;
    static constexpr double WEAPON_Y = -3;
    static constexpr double HEAD_X = 1;
    static constexpr double HEAD_Y = -3.5;
    static constexpr double BULLET_X = -33;
    static constexpr double BULLET_Y = 9;
    // A shot: its push, its damage and the spread either way (degrees).
    static constexpr double BULLET_FORCE = 40;
    static constexpr double BULLET_DAMAGE = 0.3;
    static constexpr double SPREAD = 5;
    static constexpr double ALERT_SPEED = 16;
    static constexpr double CALM_SPEED = 10;
    static constexpr double VISION_RADIUS = 500;
    static constexpr double HEAD_SHOT_HEALTH = 1;
    static constexpr double HEAD_SHOT_FORCE = 0.1;
    // The attack clip's frame at which head and gun are lowest.
    static constexpr double BOB_FRAME = 10;

    EnemyEvilProfessor();
    ~EnemyEvilProfessor() override;

    // A professor of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemyEvilProfessor* make(double x, double y, int32_t dir = 1);
    static std::string getStat();

    bool aimMode = false;             // the attack animation is on: head and gun aimed and drawn
    double attackInterval = 0;        // pause after a burst; vision offers an attack only at 0 or below
    bool allowAttack = true;          // false: aims but does not fire (until action)
    std::string targetAlias = "null"; // called when he dies

    void create() override;
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, loot, streak, sound, statistic, then
    // the death target's action.
    void makeDeadBody() override;
    void update() override;
    void render() override;
    // Remembers the key: aimMode follows "attack".
    void switchAnimation(const std::string& key, bool force = false) override;
    // Every body seen within VISION_RADIUS is a candidate; the farther hostile wins.
    void vision() override;
    // CAN_ATTACK (and the target) for a hostile in reach in front, OBSTACLE at his height or
    // for a pull-out platform; breakables are nothing to him.
    void sense() override;
    void getConditions() override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // Fire is allowed from now on; then the base's action (face attackDir, alert now).
    void action(Callback callback = {}) override;

    // One shot from the gun's muzzle along the gun's angle, within the spread.
    void fireAttack();

    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }
    VorSprite* spriteWeapon() const { return _spriteWeapon.get(); }
    VorSprite* spriteHead() const { return _spriteHead.get(); }
    double aimAngle() const { return _aimAngle; }

protected:
    bool bleeds() const override { return false; }

private:
    struct Candidate {
        BasicObject* object = nullptr;
        int32_t sortIndex = 0;
        bool canAttack = false;
        double alertTime = 0;
        int32_t alertId = 0;
    };
    void aimToTarget();
    void onHeadShot(PartOf* part);

    std::string _curAnimKey;
    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    double _aimAngle = 0;
    double _groupOffset = 0;
    std::vector<Candidate> _targets;
    // His own display group: the head, then the gun over it; in no world layer.
    std::unique_ptr<VorSprite> _spriteHead;
    std::unique_ptr<VorSprite> _spriteWeapon;
};
