/*
 * Three kinds of hit wear the capsule down: each takes its cost from the health, picks the damage
 * frame and, at zero health, marks the capsule dead. The burst waits for the next update(), so
 * bodies are not swapped inside a hit handler. makeDeadBody() then kills the capsule, puts jointed
 * pieces in its place, throws one of them with the stored push of the hit, queues the game over
 * and sets off the blast. Since kill() empties the task queue, the game over has to be queued
 * after it.
 */
#include "game/objects/TimeMachineCargo.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Earthquake.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Tracker.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/gui/BigBar.h"
#include "game/gui/GameGui.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/TimeMachinePart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <vector>

namespace {
// Damage that cannot be read as a positive number is no damage.
double positive(double v) {
    // Without this test a negative damage would heal, and NaN would make the health NaN, which no
    // comparison could ever count as used up.
    return std::isfinite(v) && v > 0 ? v : 0;
}
// Health within rounding of zero is used up: an initial damage of 2.4 takes the whole 6.
bool usedUp(double health) {
    return health <= 1e-9;
}
} // namespace

TimeMachineCargo::TimeMachineCargo() : _tm(std::make_unique<VorTaskManager>()) {
    InstanceCount::constructed("TimeMachineCargo");
    tag = int32_t(Kind::TIME_MACHINE_CARGO);
    group = Kind::GROUP_PLAYER;
    collisionFlag = Flag::OBJECT;
    layer = Universe::LAYER_OBJECTS;
    _allowDust = true;
    addAnimFromCache(Art::TIME_MACHINE_CARGO, "def", true);
}

TimeMachineCargo::~TimeMachineCargo() {
    // A capsule destroyed without kill() must not leave its pointer in the registry.
    if (Universe* u = G::universe)
        if (u->objects && u->objects->contains(this)) u->objects->remove(this);
}

std::string TimeMachineCargo::getStat() {
    return InstanceCount::getStat("TimeMachineCargo");
}

TimeMachineCargo* TimeMachineCargo::make(double px, double py, double rotation) {
    Universe* u = G::universe;
    TimeMachineCargo* c =
        takeOrMake<TimeMachineCargo>(u ? &u->objectsGroup : nullptr, int32_t(Kind::TIME_MACHINE_CARGO));
    c->angle = rotation;
    c->setPosition(px, py);
    c->create();
    return c;
}

void TimeMachineCargo::create() {
    // A reused capsule keeps its shapes, so they are built once. The circle's centre lies 40 from
    // the box's centre, half the height of 80 and so on its edge, and its diameter of 90 equals
    // the box's width: together they make one rounded outline.
    if (shapes().empty()) {
        auto box = std::make_shared<VorShape>();
        box->setWidth(90);
        box->setHeight(80);
        auto dome = std::make_shared<VorShape>();
        dome->setKind(VorShape::CIRCLE);
        dome->setRadius(45);
        dome->setOffset(VorPoint(0, -40));
        for (auto& s : {box, dome}) {
            s->setDensity(0.1);
            s->setFriction(1);
            s->setRestitution(0.1);
        }
        setShapes({box, dome});
    }
    BasicObject::create();
    health = HEALTH;
    damage = DAMAGE;
    gotoAndStop(1);
    // Forgets what an earlier life sent to the bar. Had that been 3, a first hit leaving 3 again
    // would otherwise be skipped as unchanged.
    _barHealth = -1;
    _hitPoint.setPoint(0, 0);
    _hitForce.setPoint(0, 0);
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
    _showHealthBar = false; // the bar itself is left as it is
}

void TimeMachineCargo::setShowHealthBar(bool value) {
    // The flag is kept even when there is no display to draw on, and kill() reads it to decide
    // whether a bar has to be hidden.
    _showHealthBar = value;
    GameGui* gui = G::gameGui;
    if (!gui) return;
    if (!value) {
        gui->hideBigBar();
        return;
    }
    gui->showBigBar(G::getText ? G::getText("title_cargo") : std::string("title_cargo"));
    if (gui->bigBar) gui->bigBar->update(health, HEALTH);
}

void TimeMachineCargo::updateBar() {
    if (!_showHealthBar || health == _barHealth) return;
    if (G::gameGui && G::gameGui->bigBar) G::gameGui->bigBar->update(health, HEALTH);
    _barHealth = health;
}

void TimeMachineCargo::updateHealthFrame() {
    const double f = totalFrames;
    // With 4 frames, full health gives trunc(5 - 1) = 4 and frame 0, raised to 1; health 4.5 gives
    // trunc(2.75) = 2 and frame 2; health 3 gives trunc(1.5) = 1 and frame 3. Health at or below
    // zero runs past the end and is held at frame 4.
    double k = std::trunc(health / HEALTH * (f + 1) - 1);
    if (!std::isfinite(k)) k = 0;
    double frame = f - k;
    if (frame < 1) frame = 1;
    if (frame > f) frame = f;
    gotoAndStop(uint32_t(frame));
}

void TimeMachineCargo::update() {
    if (dead && exists) {
        makeDeadBody();
        return;
    }
    BasicObject::update();
}

void TimeMachineCargo::kill() {
    if (_showHealthBar && G::gameGui) G::gameGui->hideBigBar();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects && u->objects->contains(this)) u->objects->remove(this);
    // Drops a game over still waiting from a burst, so it cannot fire once the capsule has been
    // removed.
    _tm->clear();
    BasicObject::kill();
}

void TimeMachineCargo::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    // Between the deciding hit and the burst the capsule still exists but is dead. Ignoring
    // bullets in that gap keeps the stored point and push those of the deciding hit.
    if (!bullet || !exists || dead) return;
    const VorPoint v = bullet->getVelocity();
    _hitPoint.copyPoint(point);
    _hitForce.setPoint(v.x, v.y);
    health -= positive(bullet->damage);
    updateHealthFrame();
    if (usedUp(health)) {
        dead = true;
        // The debris gets a tenth of the bullet's velocity: a deciding bullet at (300, 0) leaves a
        // push of (30, 0). A capsule that survives is pushed at once instead, with the velocity
        // turned from pixels into metres.
        _hitForce.setPoint(v.x / 10, v.y / 10);
    } else {
        applyImpulse(VorPoint(v.x / PIXELS_PER_METRE, v.y / PIXELS_PER_METRE), &point);
    }
    updateBar();
}

bool TimeMachineCargo::blow(const VorPoint& impulse, const VorPoint& point, double pw, bool byPlayer) {
    (void)byPlayer;
    if (!exists || dead) return false;
    // A power of 1 costs 2.5 and leaves 3.5 of a full 6; a power of 2.4 is enough to destroy it.
    // The result is false even then, unlike explode().
    health -= positive(pw) * 2.5;
    updateHealthFrame();
    if (usedUp(health))
        markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
    else
        applyImpulse(impulse, &point);
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, VorMath::randomRangeInt(0, 1));
    if (VorG::sound) VorG::sound->play(Media::COLLISION_BOX, this, true);
    updateBar();
    return false;
}

bool TimeMachineCargo::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    (void)byPlayer;
    if (dead || !source) return false;
    // The damage falls with distance: a source of damage 3 with a divisor of 2 costs 1.5. False
    // tells the caller to push the body itself, as blast() does with its own targets; true means
    // the capsule has just died and its debris takes the push.
    health -= positive(source->damage) / blastDistance(VorPoint(x, y), VorPoint(source->x, source->y));
    updateHealthFrame();
    if (usedUp(health)) {
        markDead(point, VorPoint(impulse.x * 3, impulse.y * 3));
        return true;
    }
    updateBar();
    return false;
}

void TimeMachineCargo::makeDeadBody() {
    EffectExplosion::make(EffectExplosion::BIG, x, y, 0, VorMath::randomRangeInt(0, 1));
    if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, x, y)) {
        flash->setSize(400, 400);
        flash->animSpeed = G::getAnimSpeed(0.5);
    }
    // Has to come before the pause and task below, as it clears the queue they go into. The
    // position and angle are still read from the capsule afterwards.
    kill();
    std::vector<TimeMachinePart*> pieces = TimeMachinePart::make(x, y, angle);
    TimeMachinePart* bottom = pieces.empty() ? nullptr : pieces[0];
    // Index 2 is the top-left piece. It alone takes the deciding hit's push, at the point of the
    // hit.
    if (pieces.size() > 2) pieces[2]->applyImpulse(_hitForce, &_hitPoint);
    if (bottom) {
        DynamicFireEffect* fire = DynamicFireEffect::make(x, y, 16, 16);
        fire->kind = DynamicFireEffect::BIG_FIRE;
        fire->target = bottom;
        fire->offset.setPoint(0, -10);
        fire->action();
        fire->timeLife = 5;
    }
    if (G::statistic) G::statistic->track(Tracker::OBJECTS);
    if (G::gameGui) G::gameGui->showMotivator("moti_capsule_is_destroyed");
    _tm->addPause(GAME_OVER_DELAY);
    // The task may capture this because the capsule owns the queue, so the task cannot outlive it.
    _tm->addInstantTask([this] {
        if (Universe* u = _universe ? _universe : G::universe) u->takeControl();
        G::gameOverCondition = GAME_OVER_CONDITION;
        if (G::gameGui) G::gameGui->gameOver();
    });
    if (bottom) blast(bottom);
}

void TimeMachineCargo::blast(BasicObject* bottom) {
    // The reach is measured from the bottom piece, but the capsule is passed as the source, so
    // targets read its damage and position. A target whose explode() returns false is pushed here,
    // provided that call has not cost it its body.
    const std::vector<BlastHit> hits = blastHits(*bottom, BLAST_REACH, POWER, BLAST_SHAPES, this);
    // Every shape is measured before any object hears of the blast: a target's handling may
    // remove bodies that come later in the list.
    for (const BlastHit& h : hits)
        if (!h.target->explode(this, h.push, h.point) && h.target->hasBody()) h.target->applyImpulse(h.push, &h.point);
    if (VorG::sound) VorG::sound->play(Media::EXPLOSION_BARREL, this);
    if (Universe* u = _universe ? _universe : G::universe) u->earthquake->make(4);
}
