#pragma once
// The base of every character driven by a brain: the creatures, and the companion, biobots,
// robots, professors, bosses and bystanders. It holds the brain, the rolling foot wheel and
// the joint that ties it to the body, the hostile faction groups, the patrol range, the
// current target and the alert state; it collects what the body's sensor shape touches,
// dies when crushed, spills its loot, can be alerted by name, and turns the world into
// condition codes for its brain (vision, sense).
//
// The base takes no damage itself: each character answers bullets, blows and blasts in its
// own hooks (hurt() holds the common part), which only lower health and record the killing
// hit; the character's next update plays the death (makeDeadBody).
//
// A character class follows this contract:
// - constructor: tag, group, collisionFlag, model, layer (Universe::LAYER_OBJECTS), its
//   animations under the ANIMATION_* keys, animation speed, `brain`, movementSpeed,
//   meleeAttackPoints, meleeAttackStartFrame, attackSoundName, and what differs of
//   visionOffset, obstacleOffset, blowForce, blowPointRadius, damageForSeveral, jumpForce,
//   deadlyForceOfBlow and _allowDeathFromDoor;
// - static make (x, y, facing = 1, varieties): a dead member of its tag from the objects
//   layer (takeOrMake), else a new one; scale.x = facing, position, variety, then create();
//   the creator then sets alias, enableLimit, lowerLimit, upperLimit, attackDir, or calls
//   action to start it alerted;
// - create(): makeBodyShapes(), play, BasicEnemy::create(), scaleHealth(), its head proxy
//   into headTrigger, makeFoot(), brain->reset() last;
// - update(): the base's (below) with its own work in updateCharacter();
// - getConditions(): fills brain->conditions (walkerConditions() is the standard form);
// - makeDeadBody(): when dead: kill, ragdoll pushed by the recorded hit, reportDeath(sound).
//
// Pooled in the objects layer and reused across levels: create re-initialises a life, but
// keeps dir, alias and what only the constructor sets.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/IEnemyObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BasicAI;
class EnemyWheel;
class PartOf;
class VorContact;
class VorJoint;

class BasicEnemy : public BasicObject, public IActiveObject, public IEnemyObject {
public:
    // Facings (the horizontal scale: 1 faces left) and walking directions.
    static constexpr int32_t DIR_LEFT = 1;
    static constexpr int32_t DIR_RIGHT = -1;

    // The animation keys schedules switch to; characters map them to their art by
    // overriding switchAnimation.
    static constexpr const char* ANIMATION_MOVE = "move";
    static constexpr const char* ANIMATION_STAND = "stand";
    static constexpr const char* ANIMATION_ATTACK = "attack";
    static constexpr const char* ANIMATION_ATTACK_SECOND = "attack_second";
    static constexpr const char* ANIMATION_JUMP = "jump";
    static constexpr const char* ANIMATION_IDLE = "idle";
    static constexpr const char* ANIMATION_BLOCK = "block";
    static constexpr const char* ANIMATION_BLOCK_IDLE = "block_idle";
    static constexpr const char* ANIMATION_FIRE = "fire";
    static constexpr const char* ANIMATION_RUN = "run";
    static constexpr const char* ANIMATION_WORK = "work";

    // The crush rules: an object counts as above when its centre is more than this many
    // pixels over the body's; the body dies of its own fall faster than LANDING_SPEED
    // (pixels per second downwards), with the hit force (.., LANDING_FORCE).
    static constexpr double ABOVE = 15;
    static constexpr double LANDING_SPEED = 450;
    static constexpr double LANDING_FORCE = 100;
    // An opening platform turning faster than this (radians per second) crushes.
    static constexpr double PLATFORM_SPIN = 2;
    // Vision: the area searched (half its side, pixels) and the priority of a hostile.
    static constexpr double VISION_RADIUS = 400;
    static constexpr int32_t HOSTILE_PRIORITY = 101;
    // The strength of a fresh alert, before the distance term.
    static constexpr int32_t ALERT_STRENGTH = 1000;
    // Loot: at most this many rounds of the coin spill.
    static constexpr int32_t LOOT_ROUNDS = 11;

    BasicEnemy();
    ~BasicEnemy() override;

    // --- Set by creators after make ---
    double attackDir = 1;      // the facing that action turns the body to (create: 1)
    bool enableLimit = false;  // walks respect [lowerLimit, upperLimit]; an alert clears it for good
    double lowerLimit = 0;     // patrol range in world x
    double upperLimit = 0;
    bool canJump = false;      // set by jump zones; needed for CAN_JUMP (create: false)

    // --- Brain and foot ---
    std::unique_ptr<BasicAI> brain; // made by the character's constructor
    EnemyWheel* wheel = nullptr;    // made in create (the objects layer owns it)
    VorJoint* joint = nullptr;      // body to wheel; its limit on brakes the wheel (this object owns it)
    const std::vector<uint32_t>* enemies = nullptr; // hostile groups (create: EnemySettings::enemiesFor(group))

    double movementSpeed = 0;   // wheel angular speed when walking, radians per second
    double jumpInterval = 0;    // frames since the last jump (create: 0)
    double visionOffset = 15;   // sideways start of vision rays
    double obstacleOffset = 30; // height band of an obstacle
    double alertInterval = 8.5; // seconds an alert is remembered
    double deadlyForceOfBlow = 10;     // downward speed of a heavy object above that crushes
    double deadlyForceOfElevator = 15; // downward speed of a lift above that crushes
    double jumpForce = -140;           // vertical jump impulse
    VorPoint blowForce{30, -30};       // melee push
    double blowPointRadius = 5;        // side of the melee hit square
    PartOf* headTrigger = nullptr;     // the head proxy (helmet or head-shot trigger)
    bool reflected = false;            // a walk turned at a patrol limit (create: false)
    double actionDelay = 0;            // world time at which a timed schedule ends
    BasicObject* targetToAttack = nullptr; // what the last sense found to strike (create: none)
    int32_t oldFrame = -1;                 // last pose frame shown by a jump
    std::vector<VorPoint> meleeAttackPoints; // hit point per strike frame, for a body facing left
    int32_t meleeAttackStartFrame = 0;       // first frame of the strike
    bool damageForSeveral = false;           // a swing may strike in several frames
    std::string attackSoundName;
    std::string fireSoundName;

    // --- The character's life ---
    // Per-life reset (attack direction, jumps, kill credit, lists, hostile groups, the
    // table's values, target, alert), then the base's create.
    void create() override;
    // A body marked dead that still exists plays makeDeadBody; a living one runs its brain
    // and updateCharacter(); then the base's update.
    void update() override;
    // Kills the head proxy, resets the brain, kills the wheel and the joint, leaves the
    // object registry (unless the alias is "null"), then the base's kill.
    void kill() override;
    // The death: nothing here; every character overrides it.
    void makeDeadBody() override {}
    // Fills brain->conditions: nothing here; every character overrides it.
    virtual void getConditions() {}

    // --- Contacts ---
    // The crush rules in order (moving door leaf, fast opening platform, heavy object or lift
    // falling from above, own hard landing), then the base's contact rules.
    void addContact(const VorContact& c) override;
    // Remembers each object the sensor touches, once, until the next think.
    void addSensorContact(const VorContact& c) override;
    // A blast only pushes the body.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;

    // --- Loot ---
    // Coins greedily from the largest value (24, 16, 8, 5, 2, 1) for at most eleven rounds,
    // consuming `cost`; after a full payment, ammunition for the hero on foot when he is low.
    virtual void dropLoot();

    // --- Perception ---
    // Whether the group is among the hostile groups.
    virtual bool isEnemyGroup(uint32_t g) const;
    // Whether the object's centre lies within the object's own distanceForAttack.
    virtual bool canAttack(const BasicObject* object) const;
    // Hostiles (priority 101) and alerted allies (their alertId) within the square of half
    // side `radius`, highest priority first, into the vision list.
    virtual void getObjectsAround(double radius = VISION_RADIUS);
    // The object first hit by the ray from (x + offsetX, y + offsetY) to the point, skipping
    // shapes that contain the start; none without a point or a hit.
    virtual BasicObject* seeToPoint(const VorPoint* point, double offsetX = 0, double offsetY = -15);
    // floor(distance between the centres x 0.033); 1000 for no object.
    virtual int32_t distanceToObject(const BasicObject* object) const;
    // Looks (hostiles, alerted allies), updates the alert state; appends SEE_ENEMY.
    virtual void vision();
    // Reads the sensed list; appends CAN_ATTACK, CAN_BREAK, OBSTACLE, CAN_JUMP; sets
    // targetToAttack.
    virtual void sense();

    // --- The object registry ---
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    // Stores the value and registers the body (once), unless it is "", "null", "spider" or
    // "zombie" (then the previous alias stays).
    void setAlias(const std::string& value) override;
    bool isNeedToUpdate() const override { return false; }

    // Walking direction, DIR_LEFT or DIR_RIGHT (create keeps it).
    virtual int32_t dir() const { return _dir; }
    virtual void setDir(int32_t value) { _dir = value; }

    // --- The alert, as allies read it ---
    bool isAlert() const override { return _isAlert; }
    // The alert time truncated to whole seconds.
    int32_t alertTime() const override;
    int32_t alertId() const override { return _alertId; }

    // The killing hit came from the hero.
    void setByPlayer(bool value) { _byPlayer = value; }

    // The target, unless it has died or left the world since it was taken: then it is
    // forgotten and there is none. A shot leaves frames after the think that chose its
    // target (on a frame of the fire clip), and a pooled body may by then serve elsewhere.
    BasicObject* liveTarget();

    // One seen candidate of the vision list.
    struct Seen {
        BasicObject* object = nullptr;
        int32_t priority = 0;
    };
    const std::vector<Seen>& visionList() const { return _visionList; }
    const std::vector<BasicObject*>& senseObjects() const { return _senseObjects; }

protected:
    // The character's own work in a living frame, after its brain; nothing here.
    virtual void updateCharacter() {}
    // The body's shapes from the model parts "body" and "sensor", no sleeping, no rotation,
    // angle 0.
    void makeBodyShapes();
    // The foot wheel of the body's model under it, in the body's group, and the joint
    // "revoluteJoint" between them.
    void makeFoot();
    // health x the current level's difficultCoef.
    void scaleHealth();
    // The common part of the damage hooks: health -= amount; at zero or below (first time)
    // records the hit point, the force and the credit and marks the body dead. True when
    // this hit killed it.
    bool hurt(double amount, const VorPoint& point, const VorPoint& force, bool byPlayer);
    // What every death reports after its ragdoll: loot, the world's streaks, the sound (none
    // for ""), and a kill in the statistics when the hero made it.
    void reportDeath(const std::string& soundId);
    // The standard conditions of a walking creature: vision; with anything sensed, sense
    // and WALK, else WALK and STAND; then the sensed list is emptied.
    void walkerConditions();
    // The world clock in seconds (0 without a world).
    double now() const;

    // --- What the bosses share ---
    // How a boss's death counts in the statistics.
    enum class BossKill { NONE, BY_HERO, ALWAYS };
    // A boss's sight: for each hostile of the vision list, in its order, a ray from
    // (x -+ visionOffset toward it, y + eyeY); a sighting of a hostile group is handed to
    // `seen` (the candidate, then what the ray met), which answers true to end the scan.
    void bossSight(double eyeY, const std::function<bool(BasicObject* candidate, BasicObject* sighting)>& seen);
    // After a boss's sight: SEE_ENEMY while the alert is younger than alertInterval;
    // otherwise the alert ends.
    void keepAlert();
    // A walking boss's sense of what touched its sensor in front: a hostile within reach
    // gives CAN_ATTACK, a breakable within reach CAN_BREAK and takes CAN_FIRE away, each
    // becoming the target; an object within obstacleOffset of its height gives OBSTACLE
    // (the ground too unless `groundIsNoObstacle`).
    void bossSense(bool groundIsNoObstacle);
    // Whether the object's centre lies within its own distanceForAttack plus `reach`.
    bool withinReach(const BasicObject* object, double reach) const;
    // A boss's blow: while it exists health falls by the amount; at 0 or below the hit
    // (force x forceFactor) and the credit are recorded and it is dead, and a further blow
    // on the dead boss only rewrites them; otherwise the force pushes it. True when lethal.
    bool bossBlow(double amount, const VorPoint& point, const VorPoint& force, double forceFactor, bool byPlayer);
    // What a boss's death reports after its ragdoll: loot, the sound at the body, the action
    // of the target alias and the state change of the target trigger (neither for "" or
    // "null"), and a kill in the statistics as `counting` says.
    void reportBossDeath(const std::string& sound, const std::string& targetAlias, const std::string& targetTrigger,
                         BossKill counting);

    std::string _alias = "null";
    int32_t _dir = DIR_LEFT;
    bool _isAlert = false;
    double _alertTime = 0;
    int32_t _alertId = 0;
    bool _byPlayer = false;
    bool _allowDeathFromDoor = true;
    std::vector<Seen> _visionList;
    std::vector<BasicObject*> _senseObjects;
    // Scratch list of the area query.
    std::vector<VorBody*> _found;
};
