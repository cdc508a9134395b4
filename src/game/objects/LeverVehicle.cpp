/*
 * Runs a driverless vehicle whose lever toggles the motors of its two wheel joints. create()
 * builds the body from the model, then the wheels, then the joints between them, and puts the
 * vehicle in its layer last. update() lets the body move first and then carries the back, lever
 * and marker sprites to the new pose. Bullets, blows, blasts and a flip only lower the health and
 * set dead; the next update() turns that flag into the explosion. kill() drops wheels and joints
 * but keeps the background sprites for the next create().
 */
#include "game/objects/LeverVehicle.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/TransportWheel.h"
#include "game/objects/VehicleExplosion.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>
#include <numbers>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // A NaN let through would turn health into NaN, after which health <= 0 is never true and the
    // vehicle could not die; a negative value would heal it.
    return std::isfinite(v) && v > 0 ? v : 0;
}
} // namespace

LeverVehicle::LeverVehicle(uint32_t kind, const char* category, const char* modelKey, const char* frontArt,
                           const char* backArt)
    : _modelKey(modelKey), _backArt(backArt), _marker(std::make_unique<VorSprite>()) {
    tag = int32_t(kind);
    collisionFlag = category;
    group = Kind::GROUP_BREAKABLE;
    layer = Universe::LAYER_FG_OBJECTS;
    distanceForAttack = 120;
    _isCanSleep = false;
    addAnimFromCache(frontArt, "def", true);
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

// Takes the raw pointer out of the object registry even when the vehicle is destroyed without a
// kill().
LeverVehicle::~LeverVehicle() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

// At an angle of 180 the action offset (25, -40) becomes (-25, 40), so the use point lies below
// the centre of an overturned vehicle.
VorPoint LeverVehicle::turned(double dx, double dy) const {
    return VorMath::rotatePointDeg(x + dx, y + dy, x, y, angle);
}

VorPoint LeverVehicle::getActionPoint() {
    return turned(ACTION_X, ACTION_Y);
}

// Makes the sprite on the first call and reuses it afterwards. A kept sprite is taken out of the
// layer before it is added again at the end, so it is not listed twice; without a universe the
// vehicle itself takes ownership of a new one.
VorSprite* LeverVehicle::backgroundSprite(VorSprite* kept, const char* art, const char* name) {
    Universe* u = G::universe;
    VorSprite* s = kept;
    if (!s) {
        auto made = std::make_unique<VorSprite>();
        made->addAnimFromCache(art, name, true);
        s = u ? u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS) : own(nullptr, std::move(made));
    } else if (u) {
        u->removeFromLayer(s, Universe::LAYER_BG_OBJECTS);
    }
    s->sortIndex = 3;
    s->smoothing = G::smoothing;
    s->angle = angle;
    s->reset(x, y);
    if (u) u->addToLayer(s, Universe::LAYER_BG_OBJECTS);
    return s;
}

void LeverVehicle::create() {
    Universe* u = G::universe;
    // 1-2.
    health = HEALTH;
    isControlled = false;
    _isOn = false;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    const VorPoint m = turned(ACTION_X, ACTION_Y - markerRise());
    _marker->reset(m.x, m.y);
    _marker->visible = true;
    _marker->play();
    // 3.
    _back = backgroundSprite(_back, _backArt, "def");
    _lever = backgroundSprite(_lever, Art::TROLLEY_LEVER, "def");
    _lever->gotoAndStop(1);
    // 4.
    setModel(_modelKey);
    // A negative horizontal scale mirrors the collision shapes here and, through sx below, the
    // wheels and joints as well; the three must agree or the wheels would sit on the wrong side of
    // the body.
    const VorPoint mirror(scale.x < 0 ? -1 : 1, 1);
    setShapes(makeShapesFrom({"bed", "cab1", "cab2", "cab3", "cab4", "cab5", "cab6", "cab7", "cab8"}, &mirror));
    setCanSleep(false);
    switchAnimation("def", true);
    // 5-7.
    beforeBody();
    // With the layer set to NONE the base create() builds the body without placing the vehicle in
    // a layer. The real layer is restored at once, because the placement after the wheels and
    // kill-time code depend on it.
    const uint32_t ownLayer = layer;
    layer = Universe::LAYER_NONE;
    BasicObject::create();
    layer = ownLayer;
    afterBody();
    // 8.
    const int32_t sx = scale.x < 0 ? -1 : 1;
    _wheelBack = TransportWheel::makeFromModel(TransportWheel::CAR, "wheelBack", model(), x, y, angle, sx);
    _wheelFront = TransportWheel::makeFromModel(TransportWheel::CAR, "wheelFront", model(), x, y, angle, sx);
    _wheelBack->advancedSmoke = false;
    _wheelFront->advancedSmoke = false;
    _motorBack = makeJointFromPart("motorBack", this, _wheelBack, x, y, angle, sx);
    _motorFront = makeJointFromPart("motorFront", this, _wheelFront, x, y, angle, sx);
    // 9.
    if (u) {
        // Removed first because a reused vehicle may still be in the layer. Since the base
        // create() saw no layer, _isAdded has to be set by hand.
        u->removeFromLayer(this, layer);
        u->addToLayer(this, layer);
        _isAdded = true;
        if (u->objects) u->objects->add(this);
    }
    _isOn = false;
}

// A plain toggle: two calls restore the first state. The joints are null after kill(), hence the
// test for each. When off, the motors hold speed 0 with a torque of 1, a weak brake that still
// lets the wheels be pushed round.
void LeverVehicle::action(Callback callback) {
    (void)callback;
    if (!exists) return;
    _isOn = !_isOn;
    for (VorJoint* m : {_motorBack, _motorFront})
        if (m) {
            m->setMotorSpeed(_isOn ? runningSpeed() : 0);
            m->setMaxMotorTorque(_isOn ? maxTorque : IDLE_TORQUE);
        }
    if (_lever) _lever->gotoAndStop(_isOn ? 2 : 1);
    switched(_isOn);
    if (!VorG::sound) return;
    if (_isOn)
        VorG::sound->play(Media::TROLLEY_ENGINE, this, false, 999);
    else
        VorG::sound->resetFor(this);
}

void LeverVehicle::switchOff() {
    if (_isOn) action();
}

// Death is carried out here rather than in the hit and contact handlers, so bodies are not torn
// down in the middle of collision handling.
void LeverVehicle::update() {
    // 1.
    if (exists && dead) {
        makeDeadBody();
        return;
    }
    // 2-3.
    if (exists) beforeUpdate();
    BasicObject::update();
    // The base update may have ended the vehicle, and its sprites must then be left alone.
    if (!exists) return;
    // 4.
    if (_back) {
        _back->setPosition(x, y);
        _back->angle = angle;
    }
    if (_lever) {
        const VorPoint l = turned(LEVER_X, LEVER_Y);
        _lever->setPosition(l.x, l.y);
        _lever->angle = angle;
    }
    // 5.
    if (_marker->visible) {
        // The rise is subtracted after the turn, so the marker stays straight above the action
        // point however the body tilts. The marker is in no layer, so it is updated and rendered
        // by hand.
        const VorPoint m = getActionPoint();
        _marker->setPosition(m.x, m.y - markerRise());
        _marker->update();
    }
    // 6.
    afterUpdate();
}

void LeverVehicle::render() {
    if (exists && _marker->exists && _marker->visible) _marker->render();
    BasicObject::render();
}

// The wheel and joint pointers are cleared because create() makes new ones; _back and _lever stay
// set so that backgroundSprite() can revive them.
void LeverVehicle::kill() {
    if (!exists) return;
    if (VorG::sound) VorG::sound->resetFor(this);
    _marker->stop();
    _marker->kill();
    for (VorSprite* s : {_back, _lever})
        if (s) s->kill();
    for (TransportWheel* w : {_wheelBack, _wheelFront})
        if (w && w->exists) w->kill();
    for (VorJoint* j : {_motorBack, _motorFront})
        if (j) j->kill();
    _wheelBack = _wheelFront = nullptr;
    _motorBack = _motorFront = nullptr;
    killParts();
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
    BasicObject::kill();
}

// --- Damage ---

void LeverVehicle::addContact(const VorContact& c) {
    // The limits are exclusive: exactly 100 degrees survives, 101 is fatal whatever health is
    // left. The contact still goes on to the base class.
    if (angle < -FLIP_ANGLE || angle > FLIP_ANGLE) {
        dead = true;
        health = 0;
    }
    BasicObject::addContact(c);
}

// Twelve bullets of damage 0.5 use up the health of 6. The last one stores a tenth of its velocity
// for the debris and gives no push; the earlier ones push the body at the hit point, scaled from
// pixels to metres.
void LeverVehicle::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || !exists || dead) return;
    _hitPoint.copyPoint(point);
    _hitForce = bullet->getVelocity();
    health -= positive(bullet->damage);
    if (health <= 0) {
        dead = true;
        _hitForce.setPoint(_hitForce.x / 10, _hitForce.y / 10);
    } else {
        applyImpulse(VorPoint(_hitForce.x / PIXELS_PER_METRE, _hitForce.y / PIXELS_PER_METRE), &_hitPoint);
    }
}

// Returns false even when the blow is fatal, unlike explode(), which reports a death. A fatal blow
// passes on three times the impulse, a weaker one pushes the body as it is.
bool LeverVehicle::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    health -= positive(pw);
    if (health <= 0)
        markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    else
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    return false;
}

// The damage is divided by the blast distance: 12 at a divisor of 4 takes 3 and leaves 3 of 6. A
// surviving vehicle gets no push.
bool LeverVehicle::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    if (health > 0) return false;
    markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    return true;
}

void LeverVehicle::makeDeadBody() {
    VehicleExplosion::run(*this, POWER, [this] { makeDebris(); });
}
