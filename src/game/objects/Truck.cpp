/*
 * Drives the truck and switches the player between it and the hero. The create method assembles a
 * body, two axles on springs and two tyres on motors, and kill takes them all apart again, so a
 * pooled truck can be created anew. The action method leads to board or leave, which swap the
 * universe's player, the camera mode and the sounds. Each frame update turns the input flags into
 * motor speeds and torques, runs the base update, and then moves the sprites and handles gas
 * sound, leaving and exhaust.
 */
#include "game/objects/Truck.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Camera.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/Player.h"
#include "game/objects/SoftWheel.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cmath>

namespace {
const std::vector<std::string> SHAPES = {"bed01", "bed02", "bed03", "bed04", "bed05", "bed06",
                                         "bed07", "bed09", "bed10", "bed11", "bed12", "bed13",
                                         "bed14", "bed15", "bed16", "rackFront1", "rackBack1"};
} // namespace

Truck::Truck() : _marker(std::make_unique<VorSprite>()), _backLight(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("Truck");
    tag = int32_t(Kind::TRUCK);
    collisionFlag = Flag::CAR;
    group = Kind::GROUP_BREAKABLE;
    layer = Universe::LAYER_FG_OBJECTS;
    distanceForAttack = 320;
    _isCanSleep = false;
    addAnimFromCache(Art::TRUCK_FRONT, "def", true);
    _marker->addAnimFromCache(Art::MARKER_ENTER, "def", true);
    _marker->visible = false;
    _backLight->addAnimFromCache(Art::TRUCK_LIGHT_BACK, "def", true);
    _backLight->visible = false;
}

// The registry holds a plain pointer to the truck, so it must be dropped before the memory goes.
// After a kill both steps find nothing to do.
Truck::~Truck() {
    if (Universe* u = G::universe)
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
    if (_gasSound && VorG::sound) _gasSound->kill();
}

std::string Truck::getStat() {
    return InstanceCount::getStat("Truck");
}

Truck* Truck::make(double px, double py, double scaleX, double a) {
    Universe* u = G::universe;
    Truck* t = takeOrMake<Truck>(u ? &u->fgObjectsGroup : nullptr, int32_t(Kind::TRUCK));
    // The pose comes before create, which places the body, axles, tyres and sprites from x, y and
    // angle.
    t->angle = a;
    t->scale.x = scaleX < 0 ? -1 : 1;
    t->setPosition(px, py);
    t->create();
    return t;
}

VorPoint Truck::turned(double dx, double dy) const {
    // Angles are in degrees. At 90 degrees the door offset (120, -70) becomes (70, 120), so the
    // door lies below the centre and to its right.
    const double a = angle * M_PI / 180;
    return VorPoint(x + dx * std::cos(a) - dy * std::sin(a), y + dx * std::sin(a) + dy * std::cos(a));
}

void Truck::applySmoothing(bool on) {
    smoothing = on;
    // There is no back sprite until the first create, while the light exists from the constructor
    // on.
    if (_back) _back->smoothing = on;
    _backLight->smoothing = on;
}

void Truck::create() {
    Universe* u = G::universe;
    // 1.
    health = HEALTH;
    isControlled = false;
    clearInputs();
    _smokeInterval = 0;
    // Cleared by hand so that setMarkerVisible(true) below sees a change; with the flag still true
    // it would return without showing the marker.
    _markerVisible = false;
    _marker->reset(x + MARKER_X, y + MARKER_Y);
    _marker->visible = false;
    _marker->stop();
    if (_canUse) {
        _marker->animSpeed = G::getAnimSpeed(0.5);
        setMarkerVisible(true);
    }
    // 2.
    if (!_back) {
        auto made = std::make_unique<VorSprite>();
        made->addAnimFromCache(Art::TRUCK_BACK, "def", true);
        _back = u ? u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS) : own(nullptr, std::move(made));
    } else if (u) {
        // A reused truck keeps its back sprite; it leaves the layer here and is added again once
        // its sort index and position are set.
        u->removeFromLayer(_back, Universe::LAYER_BG_OBJECTS);
    }
    _back->sortIndex = 3;
    _back->angle = angle;
    _back->reset(x, y);
    if (u) u->addToLayer(_back, Universe::LAYER_BG_OBJECTS);
    _back->gotoAndStop(1);
    _backLight->reset(x, y);
    _backLight->visible = false;
    _backLight->gotoAndStop(1);
    // 3. The body is made outside the layer; the parts below join the objects layer.
    setModel(ModelCollection::TRUCK_BODY);
    setShapes(makeShapesFrom(SHAPES));
    setCanSleep(false);
    const uint32_t ownLayer = layer;
    layer = Universe::LAYER_NONE;
    BasicObject::create();
    layer = ownLayer;
    // 4.
    _axleBack = makeFromPart("axleBack1", x, y, angle, 1, int32_t(Kind::CAR_AXLE));
    _axleFront = makeFromPart("axleFront1", x, y, angle, 1, int32_t(Kind::CAR_AXLE));
    _springBack = makeJointFromPart("springBack1", this, _axleBack, x, y, angle, 1);
    _springFront = makeJointFromPart("springFront1", this, _axleFront, x, y, angle, 1);
    // 5. The tyres at the model's wheel bodies, unturned and unmirrored.
    VorModelPart* back = model()->getBody("wheelBack");
    VorModelPart* front = model()->getBody("wheelFront");
    // If both wheels are missing, the message names the back one.
    if (!back || !front)
        throw std::runtime_error("Truck::create() - " + modelLabel() + " has no part \"" +
                                 std::string(back ? "wheelFront" : "wheelBack") + "\".");
    back->scaleX = front->scaleX = 1;
    model()->applyToShape("wheelBack", nullptr, 0);
    // The model gives the wheel as an offset from the truck's centre, hence the added x and y.
    _tyreBack = SoftWheel::make(x + back->x(), y + back->y());
    model()->applyToShape("wheelFront", nullptr, 0);
    _tyreFront = SoftWheel::make(x + front->x(), y + front->y());
    _motorBack = makeJointFromPart("motorBack1", _axleBack, _tyreBack, x, y, angle, 1);
    _motorFront = makeJointFromPart("motorFront1", _axleFront, _tyreFront, x, y, angle, 1);
    // 6.
    group = Kind::GROUP_BREAKABLE;
    if (u) {
        // BasicObject::create ran with no layer, so the truck is entered in its own one here;
        // removing it first avoids a second entry.
        u->removeFromLayer(this, layer);
        u->addToLayer(this, layer);
        _isAdded = true;
        if (u->objects && !u->objects->contains(this)) u->objects->add(this);
    }
}

void Truck::setCanUse(bool value) {
    _canUse = value;
    setMarkerVisible(value);
}

void Truck::setMarkerVisible(bool value) {
    // Asking for the present state does nothing, so a marker already playing is not started again.
    if (value == _markerVisible) return;
    _markerVisible = value;
    _marker->visible = value;
    if (value) {
        _marker->animSpeed = G::getAnimSpeed(0.5);
        _marker->play();
    } else {
        _marker->stop();
    }
}

bool Truck::pressingOn() const {
    // False at a standstill and while braking, so neither makes smoke or raises the gas sound.
    return (isUp && velocity.x > 0) || (isDown && velocity.x < 0);
}

// --- Boarding and leaving ---

void Truck::action(Callback callback) {
    (void)callback;
    if (!_canUse || !exists) return;
    if (isControlled)
        leave();
    else
        board();
}

void Truck::board() {
    Universe* u = G::universe;
    if (!u) return;
    // 1.
    if (u->player && u->player != this) u->player->kill();
    u->player = this;
    isControlled = true;
    // 2.
    if (u->camera) u->camera->setMode(Camera::MODE_CAR);
    if (VorG::sound) VorG::sound->play(Media::CAR_GET, this);
    // The use key is ignored for LEAVE_DELAY from this moment, so the press that boarded the truck
    // does not also leave it.
    _entryTime = u->elapsedTime;
    if (_back) _back->gotoAndStop(2);
    // 3.
    _tm.clear();
    _tm.addPause(ENGINE_DELAY);
    _tm.addInstantTask([this] { startEngine(); });
    // 4.
    _backLight->visible = true;
    setMarkerVisible(false);
    // 5.
    if (u->camera) u->camera->setTarget(u->player);
}

void Truck::startEngine() {
    if (!exists) return;
    if (VorG::sound) VorG::sound->play(Media::CAR_ENGINE, this, false, 999);
    isControlled = true;
    if (!_gasSound && VorG::sound) {
        // Started silent and without the truck as its target, unlike the engine sound. That is why
        // leave and kill end it through the pointer as well as calling resetFor.
        _gasSound = VorG::sound->play(Media::CAR_ENGINE_GAS, nullptr, false, 999);
        if (_gasSound) _gasSound->setVolume(0);
    }
}

void Truck::leave() {
    Universe* u = G::universe;
    // 1.
    if (_back) _back->gotoAndStop(1);
    if (VorG::sound) VorG::sound->resetFor(this);
    if (_gasSound && VorG::sound) _gasSound->kill();
    _gasSound = nullptr;
    // A start still waiting would otherwise set isControlled again after the driver has left.
    _tm.clear();
    // 2. The hero steps out at the cab door.
    const VorPoint door = getActionPoint();
    Player* hero = Player::make(door.x, door.y);
    // The hero becomes the player before the camera is given its target below.
    if (u) u->player = hero;
    // 3.
    isControlled = false;
    clearInputs();
    if (u && u->camera) u->camera->setMode(Camera::MODE_HERO);
    _backLight->visible = false;
    setMarkerVisible(true);
    // 4.
    if (u && u->camera) u->camera->setTarget(u->player);
}

// --- Per frame ---

void Truck::updateSuspension() {
    const double metres = 30;
    for (VorJoint* s : {_springBack, _springFront})
        if (s && s->hasJoint()) {
            // The translation is turned from pixels into metres, and each motor pushes against it.
            // At 15 px, t is 0.5, the force limit is 100 + 800 * 0.25 = 300 and the front speed is
            // -2. The back spring also carries over part of its last speed: from rest it gets -2,
            // then (-2 - 5) * 0.4 = -2.8, nearing -3.33 if t stays the same.
            const double t = s->translation() / metres;
            s->setMaxMotorForce(100 + std::abs(800 * t * t));
            s->setMotorSpeed(s == _springBack ? (s->motorSpeed() - 10 * t) * 0.4 : -4 * t);
        }
}

void Truck::updateGas() {
    if (!_gasSound || !VorG::sound) return;
    Universe* u = G::universe;
    // With the fallback rates the volume climbs from 0 to 1 in a quarter of a second and fades in
    // a whole one.
    const double gasIn = u ? u->gasIn : 4, gasOut = u ? u->gasOut : 1;
    const double v = _gasSound->volume();
    if (pressingOn() && v < 1) {
        // A volume of exactly 0 means the sound is newly made or was stopped by the fade below, so
        // it has to be played again before it is raised.
        if (v == 0) _gasSound->play(nullptr, 0, 10);
        _gasSound->setVolume(std::min(1.0, _gasSound->volume() + gasIn * VorG::elapsed));
    } else if (v > 0) {
        const double next = v - gasOut * VorG::elapsed;
        if (next <= 0) {
            _gasSound->setVolume(0);
            _gasSound->stop();
        } else {
            _gasSound->setVolume(next);
        }
    }
}

void Truck::updateExhaust() {
    if (!pressingOn()) return;
    // Counts down at twice real time: an interval of 0.1 lasts 0.05 s. The count stands still
    // while the driver does not press on.
    _smokeInterval -= 2 * VorG::elapsed;
    if (_smokeInterval > 0) return;
    const VorPoint stack = turned(STACK_X, STACK_Y);
    VorPoint v = velocity;
    if (EffectExplosion* puff =
            EffectExplosion::make(EffectExplosion::TRUCK_SMOKE, stack.x + VorMath::randomRangeInt(-4, 5),
                                  stack.y + VorMath::randomRangeInt(-4, 5), angle, 1, &v))
        puff->moves = true;
    _smokeInterval = exhaustInterval(velocity.x);
}

double Truck::exhaustInterval(double vx) {
    const double speed = std::abs(vx);
    // 60 px/s gives 0.5 and 300 px/s gives 0.1. Speeds up to 40 take the fixed value, which also
    // keeps zero out of the division.
    return speed > 40 ? 30 / speed : 0.1;
}

void Truck::update() {
    // 1.
    updateSuspension();
    // 2.
    const double speed = isDown ? -WHEEL_SPEED : isUp ? WHEEL_SPEED : 0;
    const double torque = isUp || isDown ? DRIVE_TORQUE : IDLE_TORQUE;
    for (VorJoint* m : {_motorBack, _motorFront})
        if (m && m->hasJoint()) {
            m->setMotorSpeed(speed);
            m->setMaxMotorTorque(torque);
        }
    // 3.
    if (isLeft)
        applyTorque(-TILT_TORQUE);
    else if (isRight)
        applyTorque(TILT_TORQUE);
    // 4.
    BasicObject::update();
    // The base update may have killed the truck, and then its sprites and sounds must not be
    // touched.
    if (!exists) return;
    // 5.
    if (_backLight->visible) {
        uint32_t frame = 1;
        // Frame 2 is for pressing against the motion, frame 3 for reversing; standing still or
        // driving forward shows frame 1.
        if ((isDown && velocity.x > 0) || (isUp && velocity.x < 0))
            frame = 2;
        else if (isDown && velocity.x < 0)
            frame = 3;
        _backLight->gotoAndStop(frame);
        const VorPoint p = turned(LIGHT_X, LIGHT_Y);
        _backLight->setPosition(p.x, p.y);
        _backLight->angle = angle;
        _backLight->update();
    }
    // 6.
    if (_back) {
        // The sprites follow only after the base update, so they use the position it leaves.
        _back->setPosition(x, y);
        _back->angle = angle;
    }
    if (_markerVisible) {
        const VorPoint p = turned(MARKER_X, MARKER_Y);
        _marker->setPosition(p.x, p.y);
        _marker->update();
    }
    // 7.
    if (isControlled) {
        updateGas();
        Universe* u = G::universe;
        const PlayerController* c = G::controls;
        if (u && c && VorG::keys && VorG::keys->isPressed(c->keyAction) && u->elapsedTime - _entryTime > LEAVE_DELAY) {
            const VorPoint door = getActionPoint();
            // Leaving goes through the object registry, which is asked for an action at the cab
            // door, the truck's own action point. The call can end in leave, so isControlled is
            // read again before the exhaust is run.
            if (u->objects) u->objects->callDistanceAction(door.x, door.y, {}, true);
            if (!isControlled) return; // left
        }
        updateExhaust();
    }
}

void Truck::kill() {
    if (!exists) return;
    if (VorG::sound) VorG::sound->resetFor(this);
    if (_gasSound && VorG::sound) _gasSound->kill();
    _gasSound = nullptr;
    isControlled = false;
    _tm.clear();
    setMarkerVisible(false);
    _marker->kill();
    // The back sprite is killed but its pointer stays, since create takes the same sprite up
    // again.
    if (_back) _back->kill();
    // A part may have died before the truck, hence the tests of exists.
    for (VorBody* b : {_axleBack, _axleFront})
        if (b && b->exists) b->kill();
    for (SoftWheel* w : {_tyreBack, _tyreFront})
        if (w && w->exists) w->kill();
    for (VorJoint* j : {_springBack, _springFront, _motorBack, _motorFront})
        if (j) j->kill();
    // The parts are no longer the truck's after this; create fills in all eight pointers, and a
    // stale one could reach a part that is used elsewhere.
    _springBack = _springFront = _motorBack = _motorFront = nullptr;
    _axleBack = _axleFront = nullptr;
    _tyreBack = _tyreFront = nullptr;
    clearInputs();
    if (Universe* u = G::universe)
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
    BasicObject::kill();
}

void Truck::render() {
    if (!exists || !visible) return;
    // The marker and the light are in no layer, so the truck draws them itself, before and
    // therefore beneath its body.
    if (_markerVisible && _marker->exists) _marker->render();
    if (_backLight->visible) _backLight->render();
    BasicObject::render();
}
