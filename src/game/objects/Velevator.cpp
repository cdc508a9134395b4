/*
 * Drives a lift by motor and keeps its separate sprites, sound and sparks in step with it.
 * currentState is the wanted direction: action flips it, tells the target alias and calls
 * changeState, which passes it to the motor, gears and panel. update works from the measured speed
 * instead, so the gears turn only while the lift really moves, and addContact relies on that to
 * send it back up off the hero. Lifts and their background sprites are reused after a kill, so
 * create has to set up everything again.
 */
#include "game/objects/Velevator.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Player.h"
#include "game/objects/VelevatorPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorJointDef.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>

namespace {
const char* sparkColour() {
    return VorMath::randomRangeInt(0, 1) ? EffectSpark::ORANGE : EffectSpark::YELLOW;
}
} // namespace

Velevator::Velevator() : _joint(std::make_unique<VorJoint>()), _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("Velevator");
    tag = int32_t(Kind::VELEVATOR);
    layer = Universe::LAYER_FG_OBJECTS;
    addAnimFromCache(Art::VELEVATOR_BODY, "def", true);
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

Velevator::~Velevator() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string Velevator::getStat() {
    return InstanceCount::getStat("Velevator");
}

Velevator* Velevator::make(double px, double py, const std::string& state, double lower, double upper) {
    Universe* u = G::universe;
    // May return a lift that was used before, so the state, stops and position are all overwritten
    // before create reads them.
    Velevator* v = takeOrMake<Velevator>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::VELEVATOR));
    v->currentState = state == "up" ? STATE_UP : STATE_DOWN;
    v->lowerLimit = lower;
    v->upperLimit = upper;
    v->setPosition(px, py);
    v->create();
    return v;
}

// Returns a background sprite for one role, reusing a free one when there is one. The shadow,
// gears and panel share a single tag, so each sprite carries all three animations and can take on
// a different role in its next use.
VorSprite* Velevator::takeSprite(int32_t index, const char* role) {
    Universe* u = G::universe;
    VorSprite* s = u ? dynamic_cast<VorSprite*>(u->getAvailFrom(Universe::LAYER_BG_OBJECTS,
                                                                 int32_t(Kind::VELEVATOR_PART)))
                     : nullptr;
    if (!s) {
        auto made = std::make_unique<VorSprite>();
        made->tag = int32_t(Kind::VELEVATOR_PART);
        made->addAnimFromCache(Art::VELEVATOR_SHADOW, "shadow");
        made->addAnimFromCache(Art::TWO_GEARS, "gears");
        made->addAnimFromCache(Art::VELEVATOR_CONTROL, "control");
        if (u)
            s = u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS);
        else
            s = own(nullptr, std::move(made));
    }
    s->sortIndex = index;
    s->reset(x, y);
    s->switchAnimation(role, true);
    s->gotoAndStop(1);
    s->smoothing = smoothing;
    return s;
}

void Velevator::create() {
    // A reused lift already has its shape and keeps it.
    if (shapes().empty()) {
        auto s = std::make_shared<VorShape>();
        s->setWidth(100);
        s->setHeight(20);
        s->setDensity(0.5);
        s->setFriction(0.8);
        s->setRestitution(0);
        setShapes({s});
    }
    setCanRotate(false);
    setCanSleep(false);
    // The previous joint went with the previous body; a pooled lift keeps nothing of it.
    if (_joint->hasJoint() && VorG::physics) VorG::physics->removeJoint(_joint.get());
    angle = 0;
    // Whole pixels: the lift's own place and its stops.
    y = std::ceil(y);
    lowerLimit = std::ceil(lowerLimit);
    upperLimit = std::ceil(upperLimit);
    BasicObject::create();
    _switchDelay = 0;
    _gearCheckDelay = 0;

    _shadow = takeSprite(1, "shadow");
    _gears = takeSprite(2, "gears");
    _control = takeSprite(3, "control");
    _control->setPosition(x - 18, y - 32);
    // Sorting by the indexes given above orders the shadow first, then the gears, then the panel;
    // reused sprites may sit anywhere in the group.
    if (Universe* u = G::universe) u->bgObjectsGroup.sort("sortIndex");

    _marker->reset(x - 19, y - 80);
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();

    const double top = lowerLimit, bottom = upperLimit, py = y;
    _joint->kill();
    _joint->setKind(VorJoint::PRISMATIC);
    _joint->setPosition(x, py);
    _joint->setAxis(VorPoint(0, 1));
    _joint->setEnableLimit(true);
    // Offset of the top stop from the starting y: a stop at 200 and a start at 500 give -300; a
    // lift starting at its top stop gets 0.
    _joint->setLowerLimit(top < py ? top - py : 0);
    _joint->setUpperLimit(bottom > py ? bottom - top : 0);
    _joint->setEnableMotor(true);
    _joint->setMaxMotorForce(MOTOR_FORCE);
    _joint->setMotorSpeed(currentState == STATE_UP ? -MOTOR_SPEED : MOTOR_SPEED);
    if (VorG::physics && hasBody())
        if (std::optional<VorJointDef> def = _joint->makeJointDef()) {
            def->bodyA = nullptr;
            def->bodyB = this;
            VorG::physics->addJoint(*def, _joint.get());
        }
    // The gears and panel are set directly here, because changeState would throw sparks as well.
    _gears->reverse = currentState == STATE_DOWN;
    // The state doubles as the frame number: 1 going up, 2 going down.
    _control->gotoAndStop(currentState);
    if (Universe* u = G::universe) u->objects->add(this);
}

void Velevator::makeSparks() {
    // The delay must have dropped below zero, so a new lift, starting at exactly 0, throws no
    // sparks before its first update. Calls that come too early are dropped, not postponed.
    if (_sparksDelay >= 0) return;
    for (int i = 0; i < 2; ++i) {
        // The vertical speed is negative, so both sparks start upwards.
        VorPoint v(VorMath::randomRangeNumber(-3, 3), VorMath::randomRangeNumber(-2, -1));
        EffectSpark::make(sparkColour(), x + 10, y + 18, 0, 1, &v);
    }
    _sparksDelay = SPARKS_INTERVAL;
}

void Velevator::update() {
    if (exists && _gears) {
        const double speed = std::fabs(getVelocity().y);
        // The playing gears serve as the flag for moving. They start above 60 and stop after four
        // updates below 30, so a speed in between, such as 45, changes nothing; full speed is 90.
        if (_gears->playing() && speed < 30) {
            if (++_gearCheckDelay >= 4) {
                _gearCheckDelay = 0;
                _gears->stop();
                if (VorG::sound) VorG::sound->stopFor(Media::ACTION_ELEVATOR, this);
                makeSparks();
            }
        } else if (!_gears->playing() && speed > 60) {
            _gears->play();
            if (VorG::sound) VorG::sound->play(Media::ACTION_ELEVATOR, this, false, 30);
            makeSparks();
        }
        _shadow->setPosition(x, y);
        _gears->setPosition(x, y);
        _control->setPosition(x - 18, y - 32);
        _marker->setPosition(x - 19, y - 80);
    }
    // Both delays run down at twice the elapsed time: a SWITCH_INTERVAL of 1 is used up after 0.5
    // of it.
    _sparksDelay -= 2 * VorG::elapsed;
    _switchDelay -= 2 * VorG::elapsed;
    // The marker belongs to the lift and sits in no group, so the lift has to update and draw it
    // itself.
    _marker->update();
    BasicObject::update();
}

void Velevator::render() {
    BasicObject::render();
    if (exists) _marker->render();
}

void Velevator::action(Callback callback) {
    (void)callback;
    if (!exists) return;
    wakeUp();
    currentState = currentState == STATE_UP ? STATE_DOWN : STATE_UP;
    // The state is flipped before this call, so a target that looks at the lift already finds the
    // new direction.
    if (Universe* u = G::universe) u->objects->callChangeState(targetAlias, _alias);
    changeState();
}

// Works from currentState without flipping it, so a repeated call leaves the direction as it is.
void Velevator::changeState() {
    if (!exists) return;
    const bool up = currentState == STATE_UP;
    if (_gears) _gears->reverse = !up;
    _joint->setMotorSpeed(up ? -MOTOR_SPEED : MOTOR_SPEED);
    makeSparks();
    if (_control) _control->gotoAndStop(currentState);
}

void Velevator::addContact(const VorContact& c) {
    // The lift can be on either side of the contact, so the tag tells which object is the other
    // one.
    VorObject* other = c.collider && c.collider->tag != int32_t(Kind::VELEVATOR) ? c.collider : c.collidee;
    auto* hero = dynamic_cast<Player*>(other);
    // Turns back only while really moving down, with the hero below and within 60 pixels of the
    // centre: a lift at x 400 reacts to a hero from 340 to 460. The delay stops it from turning
    // again at once if it is soon sent back down.
    if (hero && _gears && _gears->playing() && currentState == STATE_DOWN && _switchDelay <= 0 &&
        std::fabs(hero->x - x) <= 60 && hero->y > y) {
        action();
        _switchDelay = SWITCH_INTERVAL;
    }
    BasicObject::addContact(c);
}

void Velevator::kill() {
    // These sprites live in the background layer, so killing the lift alone would leave them on
    // screen.
    for (VorSprite* s : {_shadow, _gears, _control})
        if (s) s->kill();
    if (VorG::sound) VorG::sound->resetFor(this);
    if (Universe* u = G::universe) u->objects->remove(this);
    _marker->stop();
    BasicObject::kill();
}

void Velevator::activateSpecialAbility() {
    if (!exists) return;
    // The place is copied before the kill, and the effects and debris below use the copy.
    const double px = x, py = y;
    kill();
    if (EffectFlash* f = EffectFlash::make(EffectFlash::YELLOW, px, py)) f->scale.setPoint(1.5, 1.5);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-5, -2));
        EffectSpark::make(sparkColour(), px + VorMath::randomRangeInt(-6, 6), py, 0, 1, &v);
    }
    EffectExplosion::make(EffectExplosion::HEADSHOT2, px, py, 0, 1);
    VelevatorPart::make(px, py);
    // Played after the kill, because kill resets the sounds bound to this lift.
    if (VorG::sound) VorG::sound->play(Media::HEADSHOT_ROBOT, this);
}
