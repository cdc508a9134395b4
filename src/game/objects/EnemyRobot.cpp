/*
 * Sets up a melee robot whose variety number picks its clips, strike points, start frame and
 * ragdoll. The constructor loads the clips of both tools once, and create then fits the instance
 * to its variety for each life, since make may return a used robot. The death kills the body,
 * drops the parts and then calls the target alias.
 */
#include "game/objects/EnemyRobot.h"

#include "game/ai/RobotAI.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

#include <vector>

namespace {
// The strike points of the two tools, for a robot facing left.
const std::vector<VorPoint>& spadePoints() {
    static const std::vector<VorPoint> p = {{-33, 5},   {-36, -12}, {-31, -29},
                                            {-20, -40}, {-5, -43},  {8, -40}};
    return p;
}
const std::vector<VorPoint>& pickPoints() {
    static const std::vector<VorPoint> p = {{15, -45},  {-3, -46}, {-23, -38},
                                            {-38, -18}, {-41, 1},  {-38, 16}};
    return p;
}
constexpr int32_t SPADE_START_FRAME = 16;
constexpr int32_t PICK_START_FRAME = 14;
} // namespace

EnemyRobot::EnemyRobot() {
    InstanceCount::constructed("EnemyRobot");
    tag = int32_t(Kind::ENEMY_ROBOT);
    const char* art[2][3] = {{Art::ROBOT_SPADE_STAND, Art::ROBOT_SPADE_WALK, Art::ROBOT_SPADE_ATTACK},
                             {Art::ROBOT_PICK_STAND, Art::ROBOT_PICK_WALK, Art::ROBOT_PICK_ATTACK}};
    const char* keys[3] = {ANIMATION_STAND, ANIMATION_MOVE, ANIMATION_ATTACK};
    // Stores six clips under keys ending in the variety, such as "stand0" or "attack1";
    // switchAnimation builds the same keys, so the two must stay in step.
    for (int v = 0; v < 2; ++v)
        for (int k = 0; k < 3; ++k)
            addAnimFromCache(art[v][k], std::string(keys[k]) + std::to_string(v));
    BasicEnemy::switchAnimation(std::string(ANIMATION_STAND) + "0"); // not the override: no life yet
    animSpeed = G::getAnimSpeed(1);
    blowForce.setPoint(60, -45);
    brain = std::make_unique<RobotAI>(this);
}

EnemyRobot::~EnemyRobot() = default;

std::string EnemyRobot::getStat() {
    return InstanceCount::getStat("EnemyRobot");
}

EnemyRobot* EnemyRobot::make(uint32_t kind, double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyRobot* r = takeOrMake<EnemyRobot>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_ROBOT));
    // Must be set before create, which reads it for the points and the start frame.
    r->variety = kind;
    r->scale.x = facing < 0 ? -1 : 1;
    r->setPosition(px, py);
    r->create();
    return r;
}

void EnemyRobot::create() {
    makeBodyShapes();
    // Anything other than PICK gets the spade's points and start frame.
    const bool pick = variety == PICK;
    meleeAttackPoints = pick ? pickPoints() : spadePoints();
    meleeAttackStartFrame = pick ? PICK_START_FRAME : SPADE_START_FRAME;
    play();
    BasicEnemy::create(); // the settings row of the variety
    allowDropWeapon = true;
    targetAlias = "null";
    scaleHealth();
    makeHeadAndFoot(Kind::GROUP_ROBOT);
    brain->reset();
    smoothing = false;
}

void EnemyRobot::switchAnimation(const std::string& key, bool force) {
    // Callers pass the bare key: "attack" on a pick robot becomes "attack1". Only the endings 0
    // and 1 have clips loaded here.
    BasicEnemy::switchAnimation(key + std::to_string(variety), force);
}

void EnemyRobot::getConditions() {
    walkerConditions();
}

void EnemyRobot::makeDeadBody() {
    if (!dead) return;
    kill();
    fallApart(variety, allowDropWeapon);
    Universe* u = _universe ? _universe : G::universe;
    // Comes after kill and fallApart, so the called action finds the robot already down. Both
    // "null" and an empty alias call nobody.
    if (targetAlias != "null" && !targetAlias.empty() && u && u->objects)
        u->objects->callAction(targetAlias, {}, _alias);
}
