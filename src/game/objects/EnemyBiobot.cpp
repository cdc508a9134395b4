/*
 * Drives an armed walker that shows its aim with two extra sprites, an arm and a head, laid over
 * the body. isCanFire turns both at the target and tests the line of fire; update keeps them on
 * the target while aimMode holds, and fireAttack takes the bullet's place and direction from the
 * arm. Targets may be foot wheels, so aiming, firing and hunting all resolve them through ownerOf.
 * create builds the head zone, wheel and joint for one life, and a hit on the head zone only marks
 * death, which makeDeadBody turns into a ragdoll.
 */
#include "game/objects/EnemyBiobot.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BiobotAI.h"
#include "game/ai/Condition.h"
#include "game/core/Art.h"
#include "game/core/EnemySettings.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BiobotPart.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/debug/VorConsole.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorRayHit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Melee points for the art facing left, used from the attack animation's frame 9.
const std::vector<VorPoint>& meleePoints() {
    // Built on first use and shared; the constructor copies the points into each biobot.
    static const std::vector<VorPoint> points = {VorPoint(-11, 16), VorPoint(-23, 12), VorPoint(-32, 2),
                                                 VorPoint(-32, -8), VorPoint(-32, -18)};
    return points;
}

// The biobot that answers the console's "target" command: the most recently created one.
EnemyBiobot* consoleBiobot = nullptr;

} // namespace

EnemyBiobot::EnemyBiobot() {
    InstanceCount::constructed("EnemyBiobot");
    tag = int32_t(Kind::ENEMY_BIOBOT);
    group = Kind::GROUP_BIOBOT;
    collisionFlag = Flag::BIOBOT;
    setModel(ModelCollection::ENEMY_MUTANT_BODY);
    layer = Universe::LAYER_OBJECTS;
    const std::pair<const char*, const char*> art[] = {
        {ANIMATION_STAND, Art::BIOBOT_STAND}, {ANIMATION_RUN, Art::BIOBOT_RUN},   {ANIMATION_MOVE, Art::BIOBOT_WALK},
        {ANIMATION_FIRE, Art::BIOBOT_FIRE},   {ANIMATION_JUMP, Art::BIOBOT_JUMP}, {ANIMATION_ATTACK, Art::BIOBOT_ATTACK}};
    for (const auto& [key, clip] : art)
        addAnimFromCache(clip, key);
    // The qualified name skips any override of switchAnimation. The arm and head sprites do not
    // exist yet at this point.
    BasicEnemy::switchAnimation(ANIMATION_STAND);
    animSpeed = G::getAnimSpeed(1);

    _spriteHead = std::make_unique<VorSprite>();
    _spriteHead->addAnimFromCache(Art::BIOBOT_HEAD, "head", true);
    _spriteWeapon = std::make_unique<VorSprite>();
    _spriteWeapon->addAnimFromCache(Art::BIOBOT_HAND, "hand", true);
    // The arm rests stopped and plays its clip once for each shot, when fireAttack restarts it.
    _spriteWeapon->repeat = false;
    _spriteWeapon->stop();
    for (VorSprite* s : {_spriteHead.get(), _spriteWeapon.get()}) {
        s->smoothing = true;
        s->animSpeed = animSpeed;
    }

    brain = std::make_unique<BiobotAI>(this);
    movementSpeed = RUN_SPEED;
    jumpForce = JUMP_FORCE;
    meleeAttackPoints = meleePoints();
    meleeAttackStartFrame = 9;
    blowForce = VorPoint(40, -35);
    attackSoundName = "attack_skeleton";
    _allowDeathFromDoor = false;
}

EnemyBiobot::~EnemyBiobot() {
    // A destroyed biobot must not stay reachable from the console command, which outlives it.
    if (consoleBiobot == this) consoleBiobot = nullptr;
}

std::string EnemyBiobot::getStat() {
    return InstanceCount::getStat("EnemyBiobot");
}

EnemyBiobot* EnemyBiobot::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    EnemyBiobot* b = takeOrMake<EnemyBiobot>(u ? &u->objectsGroup : nullptr, int32_t(Kind::ENEMY_BIOBOT));
    // Facing and position must be set before create, which builds the wheel and its joint at x and
    // y.
    b->scale.x = facing < 0 ? -1 : 1;
    b->setPosition(px, py);
    b->create();
    return b;
}

// The order matters: settings are applied after the base's create, health is scaled next, and
// totalHealth is taken only then, so it holds the scaled value. The wheel must exist before the
// joint that ties it to the body.
void EnemyBiobot::create() {
    deadlyForceOfBlow = DEADLY_FORCE_OF_BLOW;
    makeBodyShapes();
    play();
    BasicEnemy::create();
    EnemySettings::apply(*this);
    scaleHealth();
    way.reset(); // a body taken from the pool forgets its former route
    attackInterval = 0;
    targetInterval = 0;
    totalHealth = health;
    _headShotTrigger =
        makeProxy(Kind::ENEMY_BIOBOT_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH, Kind::GROUP_BIOBOT);
    // The callback holds a bare pointer to this biobot. onHeadShot checks dead first, so a second
    // hit on the same life changes nothing.
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    headTrigger = _headShotTrigger;
    // Cleared here and not in kill, because makeDeadBody still reads it after calling kill.
    _isHeadShot = false;
    wheel = EnemyWheel::make(this, _modelName, x, y, std::string(Flag::BIOBOT));
    wheel->allowContacts = true;
    wheel->group = Kind::GROUP_BIOBOT;
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
    brain->reset();
    switchAnimation(ANIMATION_STAND);
    smoothing = false;
    consoleBiobot = this;
    if (VorG::console)
        VorG::console->registerCommand("target", [](const std::vector<std::string>& args) {
            if (!consoleBiobot || args.empty()) return;
            if (VorG::console) VorG::console->log("set target: " + args[0], 4);
            consoleBiobot->setWayPoint(args[0]);
        });
}

// Only this class's own pointer to the head zone is dropped here; headTrigger is left for the
// base's kill to deal with.
void EnemyBiobot::kill() {
    _headShotTrigger = nullptr;
    aimMode = false;
    if (consoleBiobot == this) consoleBiobot = nullptr;
    BasicEnemy::kill(); // the head zone (unless shot), brain, wheel, joint, the alias's registration
}

void EnemyBiobot::action(Callback callback) {
    allowAttack = true;
    BasicEnemy::action(std::move(callback));
}

// Records the hit and sets dead without removing anything, as this runs inside the zone's
// callback. The force is cut to a tenth for the ragdoll: (50, -20) becomes (5, -2).
void EnemyBiobot::onHeadShot(PartOf* part) {
    if (dead) return;
    _hitPoint = part->hitPoint();
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    // Both pointers go, so that the base's kill does not handle the zone a second time.
    headTrigger = nullptr; // the zone kills itself
    throwHeadShotParticles();
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

// --- Frame ---

void EnemyBiobot::update() {
    if (!liveFrame()) return;
    if (aimMode && targetToAttack) {
        // Each aiming update starts from the unmirrored pivots without the bob, so the angle does
        // not shake with it. The facing found by aimToTarget then mirrors the offsets: with scale
        // -1 the arm's 6 becomes -6.
        placeSprites();
        aimToTarget();
        stepBob();
        _spriteWeapon->setPosition(x + WEAPON_X * _spriteWeapon->scale.x, y + WEAPON_Y + _bob);
        _spriteHead->setPosition(x + HEAD_X * _spriteHead->scale.x, y + HEAD_Y + _bob);
    }
    BasicObject::update();
    _spriteHead->update();
    _spriteWeapon->update();
}

void EnemyBiobot::render() {
    BasicObject::render();
    // Outside aimMode the sprites may hold an old pose, so only the body is drawn.
    if (!aimMode) return;
    for (VorSprite* s : {_spriteHead.get(), _spriteWeapon.get()})
        if (s->visible) s->render();
}

// --- Aim and fire ---

bool EnemyBiobot::accepts(const BasicObject* target) {
    // A null target fails both casts and gives false, which huntedTarget relies on.
    return dynamic_cast<const BasicEnemy*>(target) || dynamic_cast<const Player*>(target);
}

// Gives the wheel itself when it has no owner, so a non-null object never turns into null.
BasicObject* EnemyBiobot::ownerOf(BasicObject* o) {
    if (auto* w = dynamic_cast<PlayerWheel*>(o)) return w->player() ? w->player() : o;
    if (auto* w = dynamic_cast<BasicWheel*>(o)) return w->parent ? w->parent : o;
    return o;
}

void EnemyBiobot::placeSprites() {
    _spriteWeapon->scale.x = _spriteHead->scale.x = 1;
    _spriteWeapon->setPosition(x + WEAPON_X, y + WEAPON_Y);
    _spriteHead->setPosition(x + HEAD_X, y + HEAD_Y);
}

// Aims at the head zone when there is one, so a clear shot goes for the head. The hero is not
// tested for a head zone unless he is a BasicEnemy; otherwise his centre is used.
VorPoint EnemyBiobot::aimPointOf(BasicObject* t) const {
    // A foot wheel stands for its owner: the owner's head zone, or its centre.
    const BasicObject* o = ownerOf(t);
    if (auto* c = dynamic_cast<const BasicEnemy*>(o))
        if (c->headTrigger) return VorPoint(c->headTrigger->x, c->headTrigger->y);
    return VorPoint(o->x, o->y);
}

// The art faces left, so a target on the right mirrors both sprites and uses the angle as it is.
// On the left the art already points at 180 degrees and turns by the difference: a target at 150
// gives the arm 330.
void EnemyBiobot::aimToTarget() {
    if (!targetToAttack) return;
    VorSprite& arm = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    const VorPoint aim = aimPointOf(targetToAttack);
    const double a = VorMath::getAngleDeg(arm.x, arm.y, aim.x, aim.y);
    if (a > 270 || a < 90) {
        arm.scale.x = head.scale.x = -1;
        arm.angle = a;
        head.angle = VorMath::getAngleDeg(head.x, head.y, aim.x, aim.y);
    } else if (a > 90 && a < 270) {
        arm.scale.x = head.scale.x = 1;
        arm.angle = VorMath::normAngleDeg(a + 180);
        head.angle = VorMath::getAngleDeg(aim.x, aim.y, head.x, head.y);
    } else {
        return; // straight above or below the pivot: nothing changes
    }
    // Keeps the head from tipping too far while the arm turns freely: 300 becomes 330 and 45
    // becomes 20.
    if (head.angle > 260 && head.angle < 330)
        head.angle = 330;
    else if (head.angle > 20 && head.angle < 180)
        head.angle = 20;
}

// Poses the arm and head as if to fire, casts a ray from there and keeps the pose only on success.
// The old scales and angles are saved first because placeSprites and aimToTarget overwrite them.
bool EnemyBiobot::isCanFire() {
    if (aimMode || !liveTarget()) return false;
    // Sight often ends on the foot wheel of the hero or of a character: the shot is at its owner.
    BasicObject* target = ownerOf(targetToAttack);
    if (!accepts(target)) return false;
    const VorPoint aim = aimPointOf(target);
    VorSprite& arm = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    const double armFacing = arm.scale.x, headFacing = head.scale.x;
    const double armAngle = arm.angle, headAngle = head.angle;
    placeSprites();
    aimToTarget();
    const double f = arm.scale.x;
    const VorPoint pivot(x + WEAPON_X * f, y + WEAPON_Y);
    // The ray starts half way to the muzzle, turned with the arm. Facing left that is the point (x
    // - 21, y + 1) rotated about the pivot (x + 6, y - 6).
    const VorPoint check =
        VorMath::rotatePointDeg(x + BULLET_X * f * 0.5, y + BULLET_Y, pivot.x, pivot.y, arm.angle);
    BasicObject* hit = nullptr;
    if (VorG::physics) {
        VorRayHit h;
        if (VorG::physics->rayCast(check, aim, &h)) hit = dynamic_cast<BasicObject*>(h.body);
    }
    if (hit) {
        // The line counts as clear when the first thing hit is the target, its foot wheel or a
        // part it owns, such as its head zone. A ray that hits nothing counts as blocked.
        if (hit == target || ownerOf(hit) == target) return true; // the owner or its foot wheel
        if (auto* c = dynamic_cast<BasicEnemy*>(target); c && c->wheel && hit == c->wheel) return true;
        if (auto* part = dynamic_cast<PartOf*>(hit); part && part->owner == target) return true;
    }
    arm.scale.x = armFacing;
    head.scale.x = headFacing;
    arm.angle = armAngle;
    head.angle = headAngle;
    return false;
}

// Relies on the arm as update last placed it, bob included, since the muzzle turns about the
// sprite's own position.
void EnemyBiobot::fireAttack() {
    VorSprite& arm = *_spriteWeapon;
    const double f = arm.scale.x;
    arm.gotoAndPlay(1);
    const VorPoint muzzle = VorMath::rotatePointDeg(x + BULLET_X * f, y + BULLET_Y, arm.x, arm.y, arm.angle);
    VorPoint v = getVelocity();
    EffectShot::make(EffectShot::SHOT_AK47, muzzle.x, muzzle.y, arm.angle, -f, &v);
    EffectFlash::make(EffectFlash::YELLOW, muzzle.x, muzzle.y);
    // The art faces left at scale 1, so the bullet's direction is the opposite sign of the scale.
    // The spread is drawn per shot: an arm at 330 sends bullets between 322 and 338 degrees.
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, muzzle.x, muzzle.y,
                                       arm.angle + VorMath::randomRangeNumber(-SPREAD, SPREAD), int32_t(-f),
                                       BULLET_FORCE, true);
    if (b) b->setDamage(BULLET_DAMAGE);
    if (VorG::sound) VorG::sound->play("attack_ak47", this);
}

// --- Perception ---

const BasicObject* EnemyBiobot::huntedTarget() {
    BasicObject* hunted = targetToAttack ? ownerOf(targetToAttack) : nullptr;
    return accepts(hunted) ? hunted : nullptr;
}

// --- Damage ---

bool EnemyBiobot::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    BasicCreature::blow(force, point, amount, byPlayer);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1, &v);
    }
    return true;
}

// --- Death ---

void EnemyBiobot::makeDeadBody() {
    if (!dead) return;
    const double px = x, py = y;
    const int32_t facing = scale.x < 0 ? -1 : 1;
    kill();
    const std::vector<BasicObject*> parts = BiobotPart::make(px, py - 5, facing, _isHeadShot);
    pushRagdoll(parts, _isHeadShot);
    dropLoot();
    if (!VorG::sound || parts.empty()) return;
    if (_isHeadShot)
        VorG::sound->play("headshot_zombie", parts[0]);
    else
        VorG::sound->play("kill_biobot", parts.size() > 1 ? parts[1] : parts[0]);
}
