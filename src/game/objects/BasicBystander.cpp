/*
 * Sets up a standing character that rests on a wheel. The constructor fixes its kind, faction,
 * model and animation, and create builds the body, then the wheel, and joins the two.
 */
#include "game/objects/BasicBystander.h"

#include "game/core/Universe.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/physics/VorJoint.h"

BasicBystander::BasicBystander(uint32_t kindTag, uint32_t faction, const char* category, const char* model,
                               const char* clip, double speed) {
    tag = int32_t(kindTag);
    group = faction;
    collisionFlag = category;
    setModel(model);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(clip, ANIMATION_STAND, true);
    animSpeed = G::getAnimSpeed(speed);
}

BasicBystander::~BasicBystander() = default;

void BasicBystander::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    // Set after the base create, and before scaleHealth, which adjusts this value.
    health = HEALTH;
    scaleHealth();
    damage = DAMAGE;
    wheel = EnemyWheel::make(this, _modelName, x, y, collisionFlag);
    // The wheel shares the faction and collision category of its owner.
    wheel->group = group;
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
    if (joint) joint->setEnableLimit(true);
    smoothing = false;
}

void BasicBystander::makeDeadBody() {
    // Nothing is left behind: no parts are made.
    if (dead) kill();
}
