/*
 * Builds a car out of jointed bodies, drives it and takes it apart again. Boarding and leaving do
 * not alter a car in place: board() and leave() kill it and make() another with or without a
 * driver, carrying the health over. As make() reuses dead cars, the new one may be this very
 * object. The fields isUp, isDown, isLeft and isRight steer motors and torque in update(). Fatal
 * hits and flips mark the car dead, and the next update() answers with leave() or makeDeadBody(),
 * so the parts are not torn down inside a contact.
 */
#include "game/objects/Car.h"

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
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/gui/BigBar.h"
#include "game/gui/GameGui.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/CarPart.h"
#include "game/objects/Player.h"
#include "game/objects/TransportWheel.h"
#include "game/objects/VehicleExplosion.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cmath>
#include <numbers>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // One NaN would spoil health for good and a negative value would heal, so both count as 0.
    return std::isfinite(v) && v > 0 ? v : 0;
}
int32_t sign(double v) {
    // Zero counts as positive, so a facing always comes out as 1 or -1.
    return v < 0 ? -1 : 1;
}
// Index 1 is the trunk that the other three are jointed to. The frames in create() follow the same
// order.
constexpr const char* DRIVER_PARTS[4] = {"heroHead", "heroBody", "heroHandFront", "heroHandBack"};
} // namespace

Car::Car() : _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("Car");
    tag = int32_t(Kind::CAR);
    collisionFlag = Flag::CAR;
    layer = Universe::LAYER_FG_OBJECTS;
    distanceForAttack = 120;
    _isCanSleep = false;
    addAnimFromCache(Art::CAR_FRONT, "def", true);
    _marker->addAnimFromCache(Art::MARKER_ENTER, "def", true);
    _spriteGroup.allowRotation = true;
}

Car::~Car() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
    if (_gasSound && VorG::sound) _gasSound->kill();
}

std::string Car::getStat() {
    return InstanceCount::getStat("Car");
}

Car* Car::make(double px, double py, double scaleX, double a, bool withDriver, uint32_t color) {
    Universe* u = G::universe;
    Car* car = nullptr;
    if (u)
        for (VorObject* m : u->fgObjectsGroup.members)
            if (m && !m->exists && m->tag == int32_t(Kind::CAR))
                if ((car = dynamic_cast<Car*>(m))) break;
    if (!car) car = own(u ? &u->fgObjectsGroup : nullptr, std::make_unique<Car>());
    // These fields come before create(), which reads them to place the parts, mirror the shapes
    // and decide on a driver.
    car->angle = a;
    car->haveDriver = withDriver;
    car->driverColor = color;
    car->scale.x = scaleX < 0 ? -1 : 1;
    car->setPosition(px, py);
    car->create();
    return car;
}

VorSprite* Car::backgroundSprite(VorSprite* kept, const char* art, int32_t sortIndex) {
    Universe* u = G::universe;
    VorSprite* s = kept;
    if (!s) {
        auto made = std::make_unique<VorSprite>();
        made->addAnimFromCache(art, "def", true);
        s = u ? u->addToLayer(std::move(made), Universe::LAYER_BG_OBJECTS) : own(nullptr, std::move(made));
    } else if (u) {
        // Balances the addToLayer() at the end, so a sprite kept from an earlier create() is not
        // added while still listed.
        u->removeFromLayer(s, Universe::LAYER_BG_OBJECTS);
    }
    s->sortIndex = sortIndex;
    s->smoothing = G::smoothing;
    s->scale.x = scale.x;
    s->angle = angle;
    s->reset(x, y);
    if (u) u->addToLayer(s, Universe::LAYER_BG_OBJECTS);
    return s;
}

VorSprite* Car::groupSprite(const char* art) {
    auto made = std::make_unique<VorSprite>();
    made->addAnimFromCache(art, "def", true);
    made->smoothing = G::smoothing;
    // The group owns the sprite; the car keeps only the returned pointer.
    return _spriteGroup.add(std::move(made));
}

void Car::create() {
    Universe* u = G::universe;
    // 1.
    health = HEALTH;
    isControlled = false;
    fatalLanding = false;
    _shotInterval = 0;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    // Forced to false first, because setMarkerVisible() does nothing when the value is unchanged
    // and would leave a reused car's marker stopped.
    _markerVisible = false;
    setMarkerVisible(true);
    _marker->reset(x - 10, y - 30);

    // 2.
    _shadow = backgroundSprite(_shadow, Art::CAR_SHADOW, 2);
    _shadow->setAlpha(0.5);
    _shadow->blend = "overlay";
    _back = backgroundSprite(_back, Art::CAR_BACK, 3);

    // 3. The group starts level at the car's centre; its members are placed there and
    // then turned with the car.
    if (!_turret) {
        _turret = groupSprite(Art::CAR_WEAPON1);
        _turretProps = groupSprite(Art::CAR_WEAPON1_PROPS);
        _frontLight = groupSprite(Art::CAR_LIGHT_FRONT);
        _backLight = groupSprite(Art::CAR_LIGHT_BACK);
    }
    _spriteGroup.exists = true;
    _spriteGroup.x = x;
    _spriteGroup.y = y;
    _spriteGroup.angle = 0;
    // The remembered position and angle match the new start, so a reused group keeps no trace of
    // where the car stood before.
    _spriteGroup._lastPosition.setPoint(x, y);
    _spriteGroup._lastAngle = 0;
    for (VorSprite* s : {_turret, _turretProps}) {
        // Only x is mirrored with the facing; the height of the turret is the same both ways.
        s->reset(x + TURRET_X * scale.x, y + TURRET_Y);
        s->angle = 0;
    }
    _turret->scale.x = 1;
    _turretProps->scale.x = scale.x;
    for (VorSprite* s : {_frontLight, _backLight}) {
        s->reset(x, y);
        s->angle = 0;
        s->scale.x = scale.x;
        s->visible = false;
    }
    _backLight->gotoAndStop(1);
    _spriteGroup.angle = angle;
    _spriteGroup.resetRotation(angle);
    // The turret starts at 0 whatever the tilt of the car, as aimToMouse() later sets its angle
    // outright.
    _turret->angle = 0;

    // 4. The body is made here, outside the layer; the parts below join the objects layer.
    setModel(ModelCollection::CAR_BODY);
    // The model describes one facing, so a car facing left needs its shapes flipped in x.
    const VorPoint mirror(scale.x, 1);
    setShapes(makeShapesFrom({"bed", "cab1", "cab2", "cab3", "cab4"}, &mirror));
    setCanSleep(false);
    switchAnimation("def", true);
    gotoAndStop(1);
    const uint32_t ownLayer = layer;
    // With no layer set, BasicObject::create() makes the body without listing the car. The real
    // layer is restored right after, and the car joins it only once its parts exist.
    layer = Universe::LAYER_NONE;
    BasicObject::create();
    layer = ownLayer;

    // 5.
    const int32_t sx = int32_t(sign(scale.x));
    // Axles come before springs and wheels before motors, since each joint is made from two
    // existing bodies.
    _axleBack = makeFromPart("axleBack", x, y, angle, sx, int32_t(Kind::CAR_AXLE));
    _axleFront = makeFromPart("axleFront", x, y, angle, sx, int32_t(Kind::CAR_AXLE));
    _springBack = makeJointFromPart("springBack", this, _axleBack, x, y, angle, sx);
    _springFront = makeJointFromPart("springFront", this, _axleFront, x, y, angle, sx);

    // 6.
    _wheelBack = TransportWheel::makeFromModel(TransportWheel::CAR, "wheelBack", model(), x, y, angle, sx);
    _wheelFront = TransportWheel::makeFromModel(TransportWheel::CAR, "wheelFront", model(), x, y, angle, sx);
    // The wheels point back to their car; kill() clears these pointers again.
    _wheelBack->car = this;
    _wheelFront->car = this;
    _motorBack = makeJointFromPart("motorBack", _axleBack, _wheelBack, x, y, angle, sx);
    _motorFront = makeJointFromPart("motorFront", _axleFront, _wheelFront, x, y, angle, sx);

    // 7.
    _driver.fill(nullptr);
    if (haveDriver) {
        // Head and body each have a block of three frames: colour 2 gives 3 and 6. A colour above
        // 2 would run the head into the body's frames and the body into the hands'.
        const uint32_t frames[4] = {1 + driverColor, 4 + driverColor, 7, 8};
        for (size_t i = 0; i < 4; ++i) {
            VorBody* b = makeFromPart(DRIVER_PARTS[i], x, y, angle, sx, int32_t(Kind::PLAYER_CAR_PART));
            // A part that already shows "def" has its art, and adding it again is skipped.
            if (b->currentAnimationName() != "def") b->addAnimFromCache(Art::CAR_HERO_PARTS, "def", true);
            b->setAlpha(1);
            b->smoothing = G::smoothing;
            b->scale.x = scale.x;
            b->gotoAndStop(frames[i]);
            _driver[i] = b;
        }
        makeJointFromPart("headJoint", _driver[0], _driver[1], x, y, angle, sx);
        makeJointFromPart("frontHandJoint", _driver[2], _driver[1], x, y, angle, sx);
        makeJointFromPart("backHandJoint", _driver[3], _driver[1], x, y, angle, sx);
        makeJointFromPart("truckJoint", _driver[1], this, x, y, angle, sx);
        // The driver decides the faction: a driven car belongs to the player's side, an empty one
        // is a breakable thing.
        group = Kind::GROUP_PLAYER;
    } else {
        group = Kind::GROUP_BREAKABLE;
    }

    // 8.
    if (u) {
        // A reused car may still be listed, so it leaves the layer before it joins again, now
        // behind the parts made above.
        u->removeFromLayer(this, layer);
        u->addToLayer(this, layer);
        // Set by hand, because the base create() ran while the car had no layer.
        _isAdded = true;
        if (u->objects) u->objects->add(this);
    }
    updateVisualState();
}

void Car::setMarkerVisible(bool value) {
    if (value == _markerVisible) return;
    _markerVisible = value;
    _marker->visible = value;
    if (value)
        _marker->play();
    else
        _marker->stop();
}

void Car::updateVisualState() {
    const double t = totalFrames;
    // Turns health into a damage frame, from 1 for intact to the last for wrecked. With 5 frames,
    // full health gives k = 5 and frame 1, half gives k = 2 and frame 3, and zero gives k = -1,
    // which the clamp brings from 6 back to 5.
    double k = std::trunc(health / HEALTH * 100 * (t + 1) / 100 - 1);
    // If the sum is not a finite number, the car shows as intact or wrecked by the sign of health
    // alone.
    if (!std::isfinite(k)) k = health > 0 ? t : -1;
    const double frame = std::max(1.0, std::min(t, t - k));
    gotoAndStop(uint32_t(frame));
    if (GameGui* g = G::gameGui)
        if (g->bigBar) g->bigBar->update(health, HEALTH);
    // Lights only go out here: the front one from frame 2, the back one from frame 3.
    // startEngine() uses the same limits when it turns them on.
    if (frame > 1 && _frontLight) _frontLight->visible = false;
    if (frame > 2 && _backLight) _backLight->visible = false;
}

void Car::flashDamage() {
    if (isControlled)
        if (GameGui* g = G::gameGui) g->showDamage(health, HEALTH);
}

// --- Boarding and leaving ---

void Car::action(Callback callback) {
    (void)callback;
    if (!exists) return;
    // A car with a driver whose engine has not started yet matches neither branch, so the key does
    // nothing during ENGINE_DELAY.
    if (isControlled)
        leave();
    else if (!haveDriver)
        board();
}

void Car::board() {
    Universe* u = G::universe;
    if (!u) return;
    // 1-2. What the new car needs is read before this one goes.
    const double kept = health;
    const uint32_t suit = G::player ? uint32_t(G::player->getSuit()) : 0;
    const double px = x, py = y, sx = scale.x, a = angle;
    if (u->player) u->player->kill();
    // The old car has to be gone before make() runs, or both would stand in the same place. From
    // here on the members of this object may already belong to the new car.
    kill();
    // 3-4.
    Car* car = make(px, py, sx, a, true, suit);
    u->player = car;
    car->setMarkerVisible(false);
    car->dead = kept <= 0;
    // create() gave the new car full health, so the old value is put back and the damage frame
    // chosen again.
    car->health = kept;
    car->updateVisualState();
    // 5.
    if (u->camera) u->camera->setMode(Camera::MODE_CAR);
    if (VorG::sound) VorG::sound->play(Media::CAR_GET, car);
    // 6.
    car->_entryTime = u->elapsedTime;
    car->_tm.clear();
    car->_tm.addPause(ENGINE_DELAY);
    // The task runs from the car's own task list, which kill() clears, so a car left or destroyed
    // early does not start its engine.
    car->_tm.addInstantTask([car] { car->startEngine(); });
    // 7-8.
    if (GameGui* g = G::gameGui) g->showBigBar(G::getText ? G::getText("txt_car") : std::string("txt_car"));
    if (u->camera) u->camera->setTarget(u->player);
}

void Car::startEngine() {
    if (!exists || !haveDriver) return;
    if (VorG::sound) VorG::sound->play(Media::CAR_ENGINE, this, false, 999);
    isControlled = true;
    if (!_gasSound && VorG::sound) {
        // The gas sound is started silent and kept; updateGas() then works only on its volume.
        _gasSound = VorG::sound->play(Media::CAR_ENGINE_GAS, nullptr, false, 999);
        if (_gasSound) _gasSound->setVolume(0);
    }
    if (currentFrame <= 1 && _frontLight) _frontLight->visible = true;
    if (currentFrame <= 2 && _backLight) _backLight->visible = true;
}

void Car::leave() {
    Universe* u = G::universe;
    // 1.
    const double kept = health;
    const VorPoint v = velocity;
    const double px = x, py = y, sx = scale.x, a = angle;
    if (VorG::sound) VorG::sound->resetFor(this);
    kill();
    // 2.
    Player* hero = Player::make(px, a > -300 && a < -100 ? py - 40 : py - 20);
    if (u) u->player = hero;
    // 3.
    Car* car = make(px, py, sx, a, false);
    // The empty car rolls on a little faster than it was driven: 100 becomes 120. Both the body
    // and the stored velocity are set.
    car->setVelocity(VorPoint(v.x * 1.2, v.y * 1.2));
    car->velocity.setPoint(v.x * 1.2, v.y * 1.2);
    car->dead = kept <= 0;
    car->health = kept;
    car->updateVisualState();
    // Leaving a destroyed car hurts the hero. The empty car is still marked dead and becomes a
    // wreck in its own update().
    if (car->dead) {
        if (hero) hero->criticalDamage();
        car->setMarkerVisible(false);
    }
    // 4.
    if (u && u->camera) u->camera->setMode(Camera::MODE_HERO);
    if (GameGui* g = G::gameGui) g->hideBigBar();
    if (u && u->camera) u->camera->setTarget(u->player);
}

// --- Per frame ---

void Car::updateSuspension() {
    // Joint translations come in pixels, and 30 of them make a metre. A spring pressed by 15
    // pixels has t = 0.5, which raises its force limit from 40 to 240.
    const double scaleM = 30;
    if (_springBack && _springBack->hasJoint()) {
        const double t = _springBack->translation() / scaleM;
        _springBack->setMaxMotorForce(40 + std::abs(800 * t * t));
        // The back spring blends in 0.4 of its previous speed and so settles over several frames:
        // from rest t = 0.5 gives -2, then -2.8. The front one below depends on t alone and gives
        // -2 each time.
        _springBack->setMotorSpeed((_springBack->motorSpeed() - 10 * t) * 0.4);
    }
    if (_springFront && _springFront->hasJoint()) {
        const double t = _springFront->translation() / scaleM;
        _springFront->setMaxMotorForce(40 + std::abs(800 * t * t));
        _springFront->setMotorSpeed(-4 * t);
    }
}

void Car::updateGas() {
    if (!_gasSound || !VorG::sound) return;
    Universe* u = G::universe;
    const double gasIn = u ? u->gasIn : 4, gasOut = u ? u->gasOut : 1;
    const double v = _gasSound->volume();
    if ((isUp || isDown) && v < 1) {
        // At volume 0 the player may have been stopped by the fade below, so it is started again
        // before it gets louder.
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

void Car::update() {
    // 1.
    if (exists && dead) {
        // A destroyed car with a driver goes in two stages: the hero is put out first, and the
        // empty car that replaces it blows up.
        if (haveDriver)
            leave();
        else
            makeDeadBody();
        // Both calls above end this car, so nothing below may work on it in this frame.
        return;
    }
    if (exists) {
        // 2-3.
        updateSuspension();
        // Reverse wins when both keys are held.
        const double drive = isDown ? -1 : isUp ? 1 : 0;
        for (VorJoint* m : {_motorBack, _motorFront})
            if (m && m->hasJoint()) {
                // Eight pi radians are four turns, the target speed with a key held. Without one
                // the target is 0 but the torque limit is 1, so the wheels roll on nearly freely
                // instead of locking.
                m->setMotorSpeed(8 * std::numbers::pi * drive);
                m->setMaxMotorTorque(isUp || isDown ? WHEEL_TORQUE : 1);
            }
        // 4.
        if (_backLight && _backLight->visible) {
            // Frame 2 shows while the input works against the motion, frame 3 while reversing and
            // frame 1 otherwise. Direction is taken along the world's x axis, not from the car's
            // facing.
            const double vx = getVelocity().x;
            uint32_t f = 1;
            if ((isDown && vx > 0) || (isUp && vx < 0))
                f = 2;
            else if (isDown && vx < 0)
                f = 3;
            _backLight->gotoAndStop(f);
        }
        // 5.
        applyTorque(BODY_TORQUE * (isLeft ? -1 : isRight ? 1 : 0));
    }
    // 6.
    BasicObject::update();
    if (!exists) return;
    // These two lie in the background layer, outside the sprite group, so they are moved by hand
    // after the base update.
    for (VorSprite* s : {_back, _shadow})
        if (s) {
            s->setPosition(x, y);
            s->angle = angle;
        }
    if (_markerVisible) {
        _marker->setPosition(x - 10, y - 30);
        _marker->update();
    }
    // 7.
    if (isControlled) {
        updateGas();
        Universe* u = G::universe;
        const PlayerController* c = G::controls;
        // The wait since boarding keeps the key press that got the hero in from taking him
        // straight out again.
        if (u && c && VorG::keys && VorG::keys->isPressed(c->keyAction) && u->elapsedTime - _entryTime > LEAVE_DELAY) {
            if (u->objects) u->objects->callDistanceAction(x, y, {}, true);
            if (!isControlled || !haveDriver) return; // left: this is now the empty car
        }
        aimToMouse();
        // Holding the button keeps firing at SHOT_INTERVAL. The first shot is immediate, since
        // create() sets the interval to 0.
        if (_shotInterval <= 0 && VorG::mouse && VorG::mouse->isDown()) {
            shoot();
            _shotInterval = SHOT_INTERVAL;
        }
        _shotInterval -= 2 * VorG::elapsed;
    }
    // 8.
    _spriteGroup.x = x;
    _spriteGroup.y = y;
    _spriteGroup.angle = angle;
    _spriteGroup.update();
}

void Car::aimToMouse() {
    if (!_turret || !VorG::mouse) return;
    // The mouse is given in screen coordinates, so the turret's position has to be too.
    const VorPoint from = _turret->getScreenPosition();
    const double a = VorMath::getAngleDeg(from.x, from.y, VorG::mouse->screenX, VorG::mouse->screenY);
    if (a > 270 || a < 90) {
        _turret->scale.x = 1;
        _turret->angle = a;
    } else if (a > 90 && a < 270) {
        // On the left half the sprite is mirrored, and the half turn makes up for it: a mouse at
        // 200 degrees gives 380, a mirrored barrel tilted by 20. At exactly 90 or 270 the last
        // pose stays.
        _turret->scale.x = -1;
        _turret->angle = a + 180;
    }
}

void Car::shoot() {
    if (!_turret) return;
    const int32_t facing = sign(_turret->scale.x);
    VorPoint muzzle;
    // The muzzle lies 33 pixels ahead of the turret and 7 above, turned with it. A level turret at
    // (200, 100) fires from (233, 93) to the right and from (167, 93) to the left.
    VorMath::rotatePointDeg(33 * facing, -7, 0, 0, _turret->angle, muzzle);
    muzzle.setPoint(muzzle.x + _turret->x, muzzle.y + _turret->y);
    // The muzzle effect gets the car's velocity so that it travels along with the barrel.
    VorPoint drift = velocity;
    if (EffectShot* e = EffectShot::make(EffectShot::SHOT_AK47, muzzle.x, muzzle.y, _turret->angle, facing, &drift))
        e->moves = true;
    if (BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, muzzle.x, muzzle.y, _turret->angle, facing, SHOT_FORCE))
        b->setDamage(SHOT_DAMAGE);
    if (VorG::sound) VorG::sound->play(Media::ATTACK_MP5, this);
    EffectFlash::make(EffectFlash::YELLOW, muzzle.x, muzzle.y);
}

// --- Damage ---

void Car::addContact(const VorContact& c) {
    // Tilt alone does no harm: the car is lost only if it touches something while turned past
    // FLIP_ANGLE, so it may roll over in the air.
    if (angle < -FLIP_ANGLE || angle > FLIP_ANGLE) {
        dead = true;
        health = 0;
    }
    BasicObject::addContact(c);
}

void Car::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (!bullet || dead || !exists) return;
    // Point and force are kept beyond this call, because makeDeadBody() uses them to throw the
    // first part of the wreck.
    _hitPoint.copyPoint(point);
    _hitForce = bullet->getVelocity();
    health -= positive(bullet->damage);
    updateVisualState();
    flashDamage();
    if (health <= 0) {
        dead = true;
        // A fatal hit applies no impulse to the car and keeps a tenth of the bullet's velocity for
        // the wreck: 300 becomes 30. A survived hit is scaled to metres and pushes the car at the
        // point of impact.
        _hitForce.setPoint(_hitForce.x / 10, _hitForce.y / 10);
    } else {
        _hitForce.setPoint(_hitForce.x / PIXELS_PER_METRE, _hitForce.y / PIXELS_PER_METRE);
        applyImpulse(_hitForce, &_hitPoint);
    }
}

bool Car::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (dead || !exists) return false;
    health -= positive(pw);
    updateVisualState();
    flashDamage();
    // A fatal blow passes on three times its impulse; a survived one pushes the car directly.
    if (health <= 0)
        markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    else
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    return false;
}

bool Car::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    // Damage shrinks with the divisor from blastDistance(): 3 points at a divisor of 2 cost 1.5.
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    updateVisualState();
    flashDamage();
    // A car that survives is not pushed by the blast. True is returned only when this blast
    // destroys it.
    if (health > 0) return false;
    markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    return true;
}

// --- Destruction ---

void Car::makeDeadBody() {
    // Copies are taken before run() gets the car, so the parts do not depend on what happens to
    // its fields meanwhile.
    const double px = x, py = y, a = angle;
    // The wreck takes over the hit and the car's own motion, doubled: a hit of 10 at a speed of 40
    // gives 100.
    const VorPoint push((_hitForce.x + velocity.x) * 2, (_hitForce.y + velocity.y) * 2);
    const VorPoint at = _hitPoint;
    VehicleExplosion::run(*this, POWER, [&] {
        std::vector<CarPart*> parts = CarPart::make(px, py, a);
        if (!parts.empty()) parts.front()->applyImpulse(push, &at);
    });
}

void Car::kill() {
    // A second call ends here, so sounds, parts and listing are given up once per life.
    if (!exists) return;
    if (VorG::sound) VorG::sound->resetFor(this);
    // The sound manager owns its players: without one the gas player is gone already.
    if (_gasSound && VorG::sound) _gasSound->kill();
    _gasSound = nullptr;
    if (GameGui* g = G::gameGui) g->hideBigBar();
    isControlled = false;
    _tm.clear();
    setMarkerVisible(false);
    _marker->kill();
    for (VorSprite* s : {_shadow, _back})
        if (s) s->kill();
    for (VorBody* b : {_axleBack, _axleFront})
        if (b && b->exists) b->kill();
    for (TransportWheel* w : {_wheelBack, _wheelFront})
        if (w) {
            // Cleared even if the wheel is already gone, so that it does not keep pointing at a
            // car that may be reused.
            w->car = nullptr;
            if (w->exists) w->kill();
        }
    for (VorJoint* j : {_springBack, _springFront, _motorBack, _motorFront})
        if (j) j->kill();
    // The parts may be handed out again after this, so the car forgets them and create() asks for
    // new ones. The shadow, the back and the group's sprites are kept for its next life.
    _springBack = _springFront = _motorBack = _motorFront = nullptr;
    _axleBack = _axleFront = nullptr;
    _wheelBack = _wheelFront = nullptr;
    if (haveDriver)
        for (VorBody*& b : _driver) {
            if (b && b->exists) b->kill();
            b = nullptr;
        }
    haveDriver = false;
    // Input left standing would set a reused car moving before anyone steers it.
    isUp = isDown = isLeft = isRight = false;
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void Car::render() {
    if (_markerVisible && _marker->exists) _marker->render();
    // The group is drawn before the body, so the bodywork covers the foot of the turret and the
    // lights.
    _spriteGroup.render();
    BasicObject::render();
}
