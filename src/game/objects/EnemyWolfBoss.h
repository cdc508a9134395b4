#pragma once
// The wolf boss of level 9: a heavy brute on one foot wheel that paces its arena, stomps to
// shake the screen every 6.6 s or so, throws fireballs from its open jaw at what it sees
// (every 6 s; every 2.4 s at the hero's side) and sweeps everything in front of it with a
// claw that strikes several targets in one swing (WolfBossAI, WolfBossFire, WolfBossJump).
// Its alias wakes it: for 8.5 s it is alert and walks toward attackDir even before it sees
// anyone. It takes bullets on its body, its foot wheel and the head on the side it faces
// (the rear head is a sensor, so bullets pass it); nothing it touches hurts it. It dies into
// seven pieces (WolfBossPart), spills its coins and calls the action of targetAlias and the
// state change of targetTrigger. It shows no health bar.
//
// Never pooled: make constructs a new wolf every time. Its clips are weak ones, in the
// animation cache only in a level that asks for them; constructing a wolf without any of the
// six (its pieces' clip included) throws the cache's missing-animation error.
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class PartOf;

class EnemyWolfBoss : public BasicCreature {
public:
    // The eye's height over the centre (the vision rays start at visionOffset to the side).
    static constexpr double EYE_Y = -15;
    // A sighting more than this many pixels above or below the wolf does not count.
    static constexpr double SIGHT_BAND = 80;
    // Seconds since the last fireball: at the hero's side it is raised to this at once; a
    // fireball is offered at FIRE_READY.
    static constexpr double FIRE_AT_PLAYER = 3.6;
    static constexpr double FIRE_READY = 6;
    // Seconds since the last stomp before another is offered.
    static constexpr double JUMP_READY = 6.6;
    // What canAttack adds to the object's own reach.
    static constexpr double REACH = 40;
    // The fireball: muzzle from the centre (for a wolf facing left), the lift above the line
    // to the target (degrees), its launch impulse, and the frame of the fire clip it leaves at.
    static constexpr double MUZZLE_X = -60;
    static constexpr double MUZZLE_Y = -10;
    static constexpr double FIRE_LIFT = 25;
    static constexpr double FIRE_IMPULSE = 10;
    static constexpr int32_t FIRE_FRAME = 16;
    // The stomp: its frame of the jump clip, the quake's strength and the dust's offsets.
    static constexpr int32_t JUMP_FRAME = 29;
    static constexpr double QUAKE = 2;
    static constexpr double DUST_X = 30;
    static constexpr double DUST_Y = 80;
    // The ragdoll's body piece takes the recorded hit force times this.
    static constexpr double RAGDOLL_PUSH = 0.3;

    EnemyWolfBoss();
    ~EnemyWolfBoss() override;

    // A new wolf facing left (1) or right (-1) at (x, y), created; the angle is not used.
    static EnemyWolfBoss* make(double x, double y, int32_t dir = 1, double angle = 0);
    static std::string getStat();

    std::string targetAlias = "null";   // its action is called at the death
    std::string targetTrigger = "null"; // its state is changed at the death
    double fireInterval = 0;            // seconds since the last fireball
    PartOf* headLeft = nullptr;         // solid while the wolf faces left
    PartOf* headRight = nullptr;        // solid while the wolf faces right

    void create() override;
    // The foot wheel and both heads, then the base's kill (brain, joint, alias, world).
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, the coins, the sound, the two
    // aliases and the kill in the statistics.
    void makeDeadBody() override;
    void update() override;
    void getConditions() override;
    // The first hostile in sight within SIGHT_BAND turns it, sets SEE_ENEMY, CAN_FIRE once the
    // fireball is ready, and renews the alert; the alert keeps SEE_ENEMY for 8.5 s.
    void vision() override;
    // In front only: CAN_ATTACK for a hostile in reach, CAN_BREAK (and no CAN_FIRE) for a
    // breakable in reach, OBSTACLE for anything within obstacleOffset of its height.
    void sense() override;
    // Within the object's distanceForAttack plus REACH.
    bool canAttack(const BasicObject* object) const override;
    // Nothing it touches hurts it.
    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // The source's damage over the distance in metres; true when it killed the wolf.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;
    // Wakes it: faces attackDir, alert from now; the callback is not called.
    void action(Callback callback = {}) override;
    // The direction, then the front head solid and the rear one a sensor.
    void setDir(int32_t value) override;

    // The fireball from the open jaw toward targetToAttack (nothing without one).
    void fireAttack();
    // The stomp's dust, quake and sound.
    void stomp();

private:
    void setSensor(PartOf* head, bool sensor);
    PartOf* makeHead(const char* part, const char* jointName, bool sensor);
};
