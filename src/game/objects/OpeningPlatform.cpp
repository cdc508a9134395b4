/*
 * Builds or recycles a hinged platform, hangs it on a motor joint and swings it between two
 * angles. make stores limits, mirror and direction first, because create builds the shapes and the
 * joint from them. After that a swing only flips currentDir, and changeState turns the direction
 * into the sign of the motor speed, while the joint's limits end the movement. Delays and the
 * automatic swing back wait in the task queue, which create and kill both empty.
 */
#include "game/objects/OpeningPlatform.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorJoint.h"

OpeningPlatform::OpeningPlatform() : _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("OpeningPlatform");
    tag = int32_t(Kind::OPENING_PLATFORM);
    collisionFlag = Flag::GROUND;
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::OPENING_PLATFORM_SMALL, SMALL, true);
    addAnimFromCache(Art::OPENING_PLATFORM_BIG, BIG);
}

OpeningPlatform::~OpeningPlatform() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string OpeningPlatform::getStat() {
    return InstanceCount::getStat("OpeningPlatform");
}

OpeningPlatform* OpeningPlatform::make(const std::string& variety, double px, double py, const std::string& dir,
                                       double scaleX, double lower, double upper) {
    Universe* u = G::universe;
    auto* p = u ? dynamic_cast<OpeningPlatform*>(
                      u->getAvailFrom(int32_t(Universe::LAYER_FG_OBJECTS), int32_t(Kind::OPENING_PLATFORM)))
                : nullptr;
    if (!p) p = own(u ? &u->fgObjectsGroup : nullptr, std::make_unique<OpeningPlatform>());
    // These fields and the animation chosen below must be set before create, which reads the
    // limits, the scale and the animation name.
    p->lowerLimit = lower;
    p->upperLimit = upper;
    p->scale.x = scaleX;
    p->currentDir = dir == "up" ? DIR_UP : DIR_DOWN;
    p->setPosition(px, py);
    p->switchAnimation(variety == SMALL ? SMALL : BIG, true);
    p->gotoAndStop(1);
    p->create();
    return p;
}

void OpeningPlatform::create() {
    setModel(currentAnimationName() == SMALL ? ModelCollection::OPENING_PLATFORM_SMALL_BODY
                                             : ModelCollection::OPENING_PLATFORM_BIG_BODY);
    const VorPoint mirror(scale.x < 0 ? -1 : 1, 1);
    setShapes(makeShapesFrom({"body", "border"}, &mirror));
    angle = 0;
    _tm->clear();
    BasicObject::create();
    const int32_t sx = scale.x < 0 ? -1 : 1;
    // The model gives the hinge and its limit switch; the layout gives the angles.
    _joint = makeJointFromPart("joint", nullptr, this, x, y, 0, sx);
    // Mirroring swaps the limits and their signs: -90 to 0 becomes 0 to 90, so the lower limit
    // stays below the upper one.
    if (sx > 0) {
        _joint->setLowerLimit(lowerLimit);
        _joint->setUpperLimit(upperLimit);
    } else {
        _joint->setLowerLimit(-upperLimit);
        _joint->setUpperLimit(-lowerLimit);
    }
    _joint->setEnableMotor(true);
    _joint->setMaxMotorTorque(MOTOR_TORQUE);
    _autoAction = false;
    if (Universe* u = G::universe) u->objects->add(this);
    changeState();
}

void OpeningPlatform::changeState() {
    if (!exists || !_joint) return;
    const double sx = scale.x < 0 ? -1 : 1;
    // Up is a negative speed for an unmirrored platform: -3 at scale 1, but 3 when mirrored.
    _joint->setMotorSpeed((currentDir == DIR_UP ? -MOTOR_SPEED : MOTOR_SPEED) * sx);
}

void OpeningPlatform::action(Callback callback) {
    if (!exists) return;
    _callback = std::move(callback);
    if (delay > 0) {
        // A new action during the delay starts the delay afresh and drops whatever was still
        // queued.
        _tm->clear();
        _tm->addPause(delay);
        _tm->addInstantTask([this] {
            _inTask = true;
            swingStep();
            _inTask = false;
        });
    } else {
        swingStep();
    }
}

void OpeningPlatform::swingStep() {
    // Passing the flag through keeps it true while a swing back is pending, so a further swing in
    // that time queues no second return. The return itself passes false and so arms the next one.
    swing(_autoAction);
    if (autoAction && !_autoAction) {
        _tm->clear();
        // Run from the queue, the running step is dropped once it returns: a stand-in in
        // front of the swing back is dropped in its place.
        if (_inTask) _tm->addInstantTask([] {});
        _tm->addPause(actionDelay);
        _tm->addInstantTask([this] { swing(false); });
        _autoAction = true;
    }
}

void OpeningPlatform::swing(bool autoFlag) {
    _autoAction = autoFlag;
    if (!exists) return;
    wakeUp();
    currentDir = currentDir == DIR_UP ? DIR_DOWN : DIR_UP;
    if (VorG::sound) VorG::sound->play(Media::ACTION_DROP_ITEMS, this);
    if (Universe* u = G::universe) u->objects->callAction(targetAlias, {}, _alias);
    changeState();
    if (_callback) {
        // The callback is moved out and cleared before it runs, so it fires once and may itself
        // call action with a new callback.
        Callback cb = std::move(_callback);
        _callback = nullptr;
        cb();
    }
}

void OpeningPlatform::kill() {
    // Queued tasks capture this object, which stays around for reuse, so none may outlive its
    // current life.
    _tm->clear();
    if (Universe* u = G::universe) u->objects->remove(this);
    BasicObject::kill();
}
