/*
 * Runs a platform between two stops: create turns the stored stops into joint limits and a motor,
 * and from then on a move is just a change of the motor's sign. A move enters through action,
 * which hands it to doSwitch; that flips currentDir, calls the target alias, lets changeState set
 * the motor and then runs the callback. update does not steer: it reads the measured speed to
 * start and end the travel sound and keeps the shadow under the platform's position.
 */
#include "game/objects/VPulloutPlatform.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorJointDef.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cmath>

VPulloutPlatform::VPulloutPlatform()
    : _joint(std::make_unique<VorJoint>()), _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("VPulloutPlatform");
    tag = int32_t(Kind::VPULLOUT_PLATFORM);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::VPULLOUT_PLATFORM, "def", true);
}

VPulloutPlatform::~VPulloutPlatform() {
    // Repeats the removal done in kill, so a platform destroyed without a kill does not stay
    // registered. At teardown the universe or its registry may already be gone, hence both checks.
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string VPulloutPlatform::getStat() {
    return InstanceCount::getStat("VPulloutPlatform");
}

VPulloutPlatform* VPulloutPlatform::make(double px, double py, const std::string& dir, double lower, double upper) {
    Universe* u = G::universe;
    VPulloutPlatform* p = own(u ? &u->objectsGroup : nullptr, std::make_unique<VPulloutPlatform>());
    p->currentDir = dir == "up" ? DIR_UP : DIR_DOWN;
    p->lowerLimit = lower;
    p->upperLimit = upper;
    p->setPosition(px, py);
    // create reads the direction, the stops and the position, so all of them have to be set before
    // this call.
    p->create();
    return p;
}

void VPulloutPlatform::create() {
    setCanRotate(false);
    setModel(ModelCollection::VPULLOUT_PLATFORM_BODY);
    setShapes(makeShapesFrom({"body", "left", "right"}));
    y = std::ceil(y);
    lowerLimit = std::ceil(lowerLimit);
    upperLimit = std::ceil(upperLimit);
    // The body has to be made before the joint is set up: without one the code below adds no
    // joint.
    BasicObject::create();

    _joint->kill();
    _joint->setKind(VorJoint::PRISMATIC);
    _joint->setPosition(x, y);
    _joint->setAxis(VorPoint(0, 1));
    _joint->setEnableLimit(true);
    // The limit is an offset from the starting y: a top stop at 200 and a start at 500 give -300,
    // while a start at or above the top stop gives 0.
    _joint->setLowerLimit(lowerLimit < y ? lowerLimit - y : 0);
    _joint->setUpperLimit(upperLimit > y ? upperLimit - lowerLimit : 0);
    _joint->setEnableMotor(true);
    _joint->setMaxMotorForce(MOTOR_FORCE);
    if (VorG::physics && hasBody())
        if (std::optional<VorJointDef> def = _joint->makeJointDef()) {
            def->bodyA = nullptr;
            def->bodyB = this;
            VorG::physics->addJoint(*def, _joint.get());
        }
    if (Universe* u = G::universe) u->objects->add(this);
    changeState();

    Universe* u = G::universe;
    VorSprite* s = u ? dynamic_cast<VorSprite*>(u->getAvailFrom(Universe::LAYER_BG_OBJECTS, int32_t(Kind::SHADOW)))
                     : nullptr;
    if (!s) {
        auto made = std::make_unique<VorSprite>();
        made->tag = int32_t(Kind::SHADOW);
        made->addAnimFromCache(Art::SHADOW, "def", true);
        made->blend = "overlay";
        made->setAlpha(0.5);
        s = u ? u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS) : own(nullptr, std::move(made));
    }
    // Fits the picture to 116 by 200, so one 58 wide is scaled by 2 across. An empty picture is
    // left unscaled, as its size is the divisor.
    if (const auto& a = s->_currentAnimation; a && a->width > 0 && a->height > 0)
        s->scale.setPoint(116 / a->width, 200 / a->height);
    s->reset(x, y + 8);
    _shadow = s;
    _autoAction = false;
    smoothing = false;
}

void VPulloutPlatform::changeState() {
    if (!exists) return;
    // World y grows downwards, so going up needs the negative speed.
    _joint->setMotorSpeed(currentDir == DIR_UP ? -MOTOR_SPEED : MOTOR_SPEED);
}

void VPulloutPlatform::update() {
    if (exists) {
        const double speed = std::fabs(getVelocity().y);
        // Two thresholds keep the sound from flickering: it starts above 60 and ends below 30, and
        // a speed of 45 changes nothing. The end also waits for four slow updates, which need not
        // be consecutive because only the stop resets the count.
        if (_isMove && speed < 30) {
            if (++_soundCheckDelay >= 4) {
                _soundCheckDelay = 0;
                if (VorG::sound) VorG::sound->stopFor(Media::ACTION_ELEVATOR, this);
                _isMove = false;
            }
        } else if (!_isMove && speed > 60) {
            if (VorG::sound) VorG::sound->play(Media::ACTION_ELEVATOR, this, false, 30);
            _isMove = true;
        }
        if (_shadow) _shadow->setPosition(x, y + 8);
    }
    BasicObject::update();
}

void VPulloutPlatform::action(Callback callback) {
    if (!exists) return;
    _callback = std::move(callback);
    doSwitch(_autoAction);
    // _autoAction is true while a move back is waiting. Another action in that time still flips
    // the platform, but does not queue a second move back.
    if (autoAction && !_autoAction) {
        _tm->addPause(actionDelay);
        _tm->addInstantTask([this] { doSwitch(false); });
        _autoAction = true;
    }
}

void VPulloutPlatform::doSwitch(bool autoFlag) {
    _autoAction = autoFlag;
    if (!exists) return;
    if (hasBody()) wakeUp();
    currentDir = currentDir == DIR_UP ? DIR_DOWN : DIR_UP;
    if (Universe* u = G::universe) u->objects->callAction(targetAlias, {}, _alias);
    changeState();
    if (_callback) {
        // A copy is called, so the running function survives if it starts another action that
        // replaces _callback. The member stays set, so the queued move back calls it again.
        Callback cb = _callback;
        cb();
    }
}

void VPulloutPlatform::kill() {
    // The queued move back captures this, so it must not outlive the kill.
    _tm->clear();
    if (Universe* u = G::universe) u->objects->remove(this);
    if (VorG::sound) VorG::sound->resetFor(this);
    BasicObject::kill();
}
