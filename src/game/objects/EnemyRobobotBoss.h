#pragma once
// The robot boss: a large walking war machine of its own faction (GROUP_ROBOBOT) on a foot
// wheel, with a head that passes bullets on to it. On its own it patrols (walks, turns,
// stands); whatever hostile it sees within 400 px it walks after; in reach it sweeps its fist
// through eight points (several targets a swing); it lobs a fireball at a foe seen within 80 px
// of its height once its fire interval has reached 6 s (the hero's side brings that down to
// 2.4 s after a launch), and keeps a salvo of three rockets for the hero himself, at least
// 4.4 s after the last salvo began (RobobotBossAI, RobobotBossFire, RobobotBossRocket). Every
// 15 to 20 s of its life it calls one of its two enemy respawn aliases. Woken by its alias it
// shows the heads-up display's "BOSS" bar (unless told not to), turns to its attack direction
// and stays alerted for 8.5 s. Crushing, doors, cars and falls never hurt it; bullets on the
// body, head or wheel take their damage, blows their damage, blasts their damage over the
// distance in metres times 0.7; its own projectiles' blasts spare it. Killed, it falls apart
// into eleven jointed pieces (RobobotBossPart), spills eleven coins of 24, calls its target
// alias, hides the bar, counts a kill and advances the defeat-boss achievement.
//
// Never pooled: make constructs a new boss each time (a level restart builds a new one).
#include "game/gui/BossBar.h"
#include "game/objects/BasicEnemy.h"

#include <cstdint>
#include <string>

class PartOf;

class EnemyRobobotBoss : public BasicEnemy {
public:
    static constexpr double MOVEMENT_SPEED = 6;
    static constexpr double OBSTACLE_OFFSET = 60;
    static constexpr double DISTANCE_FOR_ATTACK = 50;
    static constexpr double BLOW_POINT_RADIUS = 25;
    static constexpr double VISION_OFFSET = 40;
    static constexpr int32_t MELEE_ATTACK_START_FRAME = 15;
    // Reach: the object's own distanceForAttack plus this.
    static constexpr double REACH = 40;
    // Vision rays start this far above the centre (and VISION_OFFSET to the candidate's side);
    // a foe within FIRE_BAND px of the boss's height alerts it and may draw a fireball.
    static constexpr double EYE_Y = -60;
    static constexpr double FIRE_BAND = 80;
    // Seconds: the fire interval a fireball needs, the one a member of the hero's side brings
    // it up to, and the salvo interval; the first respawn call and the range of the later ones.
    static constexpr double FIRE_READY = 6;
    static constexpr double FIRE_HERO = 3.6;
    static constexpr double ROCKET_READY = 4.4;
    static constexpr double FIRST_RESPAWN = 15;
    static constexpr int32_t RESPAWN_MIN = 15;
    static constexpr int32_t RESPAWN_MAX = 20;
    // The fireball: its frame of the fire clip, launch point (x mirrored by the facing), lift
    // of the aim (degrees) and impulse.
    static constexpr int32_t FIRE_FRAME = 16;
    static constexpr double FIREBALL_X = -102;
    static constexpr double FIREBALL_Y = -28;
    static constexpr double FIREBALL_LIFT = 25;
    static constexpr double FIREBALL_LAUNCH = 10;
    // The salvo: the frames of the rocket clip that launch, each tube's x (mirrored), the
    // height of the tubes, each rocket's extra angle (mirrored), the lift of the aim facing
    // left and facing right, the muzzle effect's angles and the impulse.
    static constexpr int32_t ROCKETS = 3;
    static constexpr int32_t ROCKET_FRAMES[ROCKETS] = {19, 27, 35};
    static constexpr double ROCKET_X[ROCKETS] = {-6, 6, 20};
    static constexpr double ROCKET_EXTRA[ROCKETS] = {14, 7, 0};
    static constexpr double ROCKET_Y = -48;
    static constexpr double ROCKET_LIFT_LEFT = 30;
    static constexpr double ROCKET_LIFT_RIGHT = 35;
    static constexpr double ROCKET_SHOT_LEFT = 230;
    static constexpr double ROCKET_SHOT_RIGHT = 310;
    static constexpr double ROCKET_LAUNCH = 14;
    // Damage: a lethal blow records its force times BLOW_FORCE, a lethal blast times
    // BLAST_FORCE; a blast's damage is the source's over the distance in metres times
    // BLAST_FACTOR; the ragdoll's body takes the recorded force times RAGDOLL_PUSH.
    static constexpr double BLOW_FORCE = 30;
    static constexpr double BLAST_FORCE = 20;
    static constexpr double BLAST_FACTOR = 0.7;
    static constexpr double RAGDOLL_PUSH = 0.3;

    EnemyRobobotBoss();
    ~EnemyRobobotBoss() override;

    // A new boss facing left (1) or right (-1) at (x, y), created (the fourth number is not
    // read).
    static EnemyRobobotBoss* make(double x, double y, int32_t facing = 1, double unused = 0);
    static std::string getStat();

    PartOf* head = nullptr;      // the head proxy (the objects layer owns it)
    double rocketInterval = 0;   // seconds since the last salvo began
    double fireInterval = 0;     // seconds since the last fireball
    double respawnInterval = 0;  // seconds to the next respawn call (create: FIRST_RESPAWN)
    std::string targetAlias = "null";
    std::string enemyRespawn1 = "null";
    std::string enemyRespawn2 = "null";

    bool showHealthBar() const { return _showHealthBar; }
    void setShowHealthBar(bool value) { _showHealthBar = value; }
    double totalHealth() const { return _totalHealth; }

    void create() override;
    // The wheel and the head proxy killed and dropped, then the enemy base's kill.
    void kill() override;
    // The death: ragdoll pushed by the recorded hit, coins, sound, target alias, bar hidden,
    // a kill and the defeat-boss achievement, whoever caused it.
    void makeDeadBody() override;
    // Intervals, respawn calls, the head proxy a sensor during a salvo, brain, bar.
    void update() override;
    // Vision, sense when anything touched the sensor, WALK and STAND, CAN_ROCKET.
    void getConditions() override;
    void vision() override;
    void sense() override;
    // Within the object's own distanceForAttack plus REACH.
    bool canAttack(const BasicObject* object) const override;
    // Contacts never hurt the boss.
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    // Wakes the boss: the bar (when shown at all), its attack direction, 8.5 s of alert. The
    // callback is not called.
    void action(Callback callback = {}) override;

    // The fireball of the fire schedule, at the target.
    void fireball();
    // Rocket number i (0 to ROCKETS - 1) of the salvo, at the target.
    void rocket(int32_t i);

    BossBar& bar() { return _bar; }

private:
    bool _showHealthBar = true;
    double _totalHealth = 0;
    BossBar _bar;
};
