#pragma once
// The spider boss: a big spider body (shapes "body1", "body2" and the sensor) riding a
// prismatic spring over a two-wheeled carriage, with a head proxy that hands its bullets to
// the boss. It rolls toward the hostiles it sees, strikes those below it with its legs,
// spits toxic rockets downward and, once hurt, blocks and regenerates while the level's
// supply points are called in turn (SpiderBossAI). Its alias wakes it: only then does it
// shoot and block, and the big "BOSS" bar shows. Killed, it falls apart into the ten-piece
// SpiderBossPart ragdoll, spills its coins, calls its target alias's action and its target
// trigger's state change, and hides the bar. Nothing touching it hurts it.
//
// Never pooled: make always constructs a new one. The carriage bodies and wheels are plain
// bodies (no damage hooks); none of its joints is registered or breaks.
#include "game/gui/BossBar.h"
#include "game/objects/BasicEnemy.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>
#include <vector>

class PartOf;
class VorBody;
class VorJoint;

class EnemySpiderBoss : public BasicEnemy {
public:
    // The spring's motor: its force, its speed at rest and while an attack lowers the body.
    static constexpr double SPRING_FORCE = 50;
    static constexpr double SPRING_REST_SPEED = 10;
    static constexpr double SPRING_ATTACK_SPEED = -5;
    // The angles below the centre (degrees, 90 straight down) of a sighting that call for a
    // strike, and for a shot.
    static constexpr double ATTACK_ANGLE_MIN = 70;
    static constexpr double ATTACK_ANGLE_MAX = 110;
    static constexpr double FIRE_ANGLE_MIN = 50;
    static constexpr double FIRE_ANGLE_MAX = 130;
    // Vision rays start this far below the centre (and visionOffset to the target's side).
    static constexpr double EYE_DROP = 60;
    // Wheel speed toward a sighting (radians per second; negative rolls left).
    static constexpr double ROLL_SPEED = 2;
    // Seconds between shots, between blocks, and the idle time after which a hurt boss blocks.
    static constexpr double FIRE_PAUSE = 3;
    static constexpr double BLOCK_PAUSE = 15;
    static constexpr double IDLE_BEFORE_BLOCK = 3;
    // Health regained per second of a block's hold: 0.02 a frame at the game's 35 frames a
    // second, the same by the clock at any frame rate. It has no ceiling: a boss that blocks
    // just below full health ends the block above it.
    static constexpr double REGENERATION_PER_SECOND = 0.02 * 35;
    // The strike: the side of each hit square, the push (x for a boss facing left) and damage.
    static constexpr double STRIKE_SQUARE = 60;
    static constexpr double STRIKE_PUSH_X = -27;
    static constexpr double STRIKE_PUSH_Y = -30;
    static constexpr double STRIKE_DAMAGE = 0.4;
    // The toxic shot leaves the muzzle this far below the centre on this frame of "fire".
    static constexpr double MUZZLE_DROP = 70;
    static constexpr int32_t FIRE_FRAME = 11;
    static constexpr double SHOT_IMPULSE = 10;
    // The block turns to its idle pose on this frame of "block".
    static constexpr int32_t BLOCK_FRAME = 19;
    // Hit forces kept for the ragdoll: blows x 30, blasts x 20; the ragdoll's body gets x 0.3.
    static constexpr double BLOW_FACTOR = 30;
    static constexpr double BLAST_FACTOR = 20;
    static constexpr double BLAST_SHARE = 0.6;
    static constexpr double RAGDOLL_PUSH = 0.3;

    EnemySpiderBoss();
    ~EnemySpiderBoss() override;

    // A new boss facing left (1) or right (-1) at (x, y), created; the angle is not used.
    static EnemySpiderBoss* make(double x, double y, int32_t dir = 1, double angle = 0);
    static std::string getStat();

    PartOf* head = nullptr;       // the head proxy (made by create)
    VorJoint* spring = nullptr;   // the prismatic joint that carries the body
    double fireInterval = 0;      // seconds until a shot is allowed again
    double idleInterval = 0;      // seconds since the last attack, shot or block began
    double blockInterval = 0;     // seconds until a block is allowed again
    double motorVelocity = 0;     // wheel speed of the stand schedule
    VorBody* wheelLeft = nullptr; // carriage wheels
    VorBody* wheelRight = nullptr;
    std::string targetAlias = "null";   // its action is called at death
    std::string targetTrigger = "null"; // its state is changed at death

    // Body, carriage, spring, wheels, head proxy; bar set (not shown); brain reset.
    void create() override;
    // Carriage, wheels and head proxy killed, joints dropped, then the base kill.
    void kill() override;
    // When dead: kill, ragdoll pushed at the hit point, coins, sound, the two aliases, the
    // bar hidden. No kill in the statistics, no motivator.
    void makeDeadBody() override;
    // When dead the death; otherwise the timers, the brain and the bar; then the body's update.
    void update() override;
    // Vision, sense, then BLOCK when hurt, awake, idle long enough (or below half health)
    // and not too soon after the last block.
    void getConditions() override;
    // The first hostile whose ray from below the body meets a hostile: the roll toward it,
    // CAN_ATTACK (70..110 degrees below), CAN_FIRE (awake, shot due, 50..130 degrees), target.
    void vision() override;
    // Anything hostile touching the sensor: CAN_ATTACK; a breakable: CAN_BREAK; each the
    // target. The sensed list is emptied.
    void sense() override;
    // Nothing hurts it by contact.
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // Health falls by the damage (no armour); lethal: hit force x 30, else the push. Always
    // the blow effect and three green sparks; true.
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // While alive: 0.6 x the source's damage over the distance in metres; true when lethal.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    // The wake: shots and blocks allowed, alerted for good, the bar shown.
    void action(Callback callback = {}) override;

    // Appends a supply point's alias (not "" or "null").
    void addSupplyRespawn(const std::string& alias);
    // Calls the next supply point's action, in turn.
    void callSupplyRespawn();

    // The strike of one melee point (index from 0) in the current attack; the first object
    // struck plays the attack sound.
    void strike(size_t index);
    // Forgets what the current attack struck.
    void clearStruck() { _struck.clear(); }
    // The toxic shot at the target from the muzzle (nothing without a target).
    void fireShot();
    // One healing spark rising from the body.
    void makeHealingParticle();

    bool allowShot() const { return _allowShot; }
    const std::vector<std::string>& supplyList() const { return _supplyList; }
    size_t supplyIndex() const { return _supplyIndex; }
    double totalHealth() const { return _totalHealth; }
    VorBody* base1() const { return _base1; }
    VorBody* base2() const { return _base2; }

private:
    VorBody* _base1 = nullptr;
    VorBody* _base2 = nullptr;
    VorJoint* _joint1 = nullptr;
    VorJoint* _jointLeft = nullptr;
    VorJoint* _jointRight = nullptr;
    VorJoint* _jointHead = nullptr;
    bool _allowShot = false;
    std::vector<std::string> _supplyList;
    size_t _supplyIndex = 0;
    BossBar _bar; // the health last shown on the big bar
    double _totalHealth = 0;
    std::vector<BasicObject*> _struck;
    std::vector<VorBody*> _found;
};
