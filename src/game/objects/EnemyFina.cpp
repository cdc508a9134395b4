/*
 * Runs an armed ally of the hero whose loss ends the game. create builds her body, wheel and
 * joint; update turns arm, head and hair toward targetToAttack and keeps her health bar, which
 * gives way to a boss's. isCanFire tries out an aim and fireAttack shoots from the aimed pose.
 * Damage comes in through addContact, bulletCollision, blow and explode. Once dead is set,
 * makeDeadBody replaces her with a ragdoll under a help pointer, and the game is lost when that
 * pointer calls onDied.
 */
#include "game/objects/EnemyFina.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"
#include "game/ai/FinaAI.h"
#include "game/core/Art.h"
#include "game/core/EnemySettings.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectShot.h"
#include "game/effects/EffectSpark.h"
#include "game/gui/BigBar.h"
#include "game/gui/GameGui.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BasicCreature.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/FinaPart.h"
#include "game/objects/PartOf.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorRayHit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The sparks of a blow: yellow or orange, thrown toward her back.
void blowSparks(double x, double y, double facing) {
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        if (facing < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1, &v);
    }
}

// Melee points for the art facing left, used from the attack animation's frame 9.
const std::vector<VorPoint>& meleePoints() {
    static const std::vector<VorPoint> points = {VorPoint(-11, 16), VorPoint(-23, 12), VorPoint(-32, 2),
                                                 VorPoint(-32, -8), VorPoint(-32, -18)};
    return points;
}

} // namespace

EnemyFina::EnemyFina() {
    InstanceCount::constructed("EnemyFina");
    tag = int32_t(Kind::ENEMY_FINA);
    group = Kind::GROUP_PLAYER;
    collisionFlag = Flag::PLAYER;
    setModel(ModelCollection::ENEMY_MUTANT_BODY);
    layer = Universe::LAYER_OBJECTS;
    const std::pair<const char*, const char*> art[] = {
        {ANIMATION_STAND, Art::FINA_ARM_STAND}, {ANIMATION_RUN, Art::FINA_ARM_RUN},
        {ANIMATION_MOVE, Art::FINA_ARM_WALK},   {ANIMATION_FIRE, Art::FINA_ARM_FIRE},
        {ANIMATION_JUMP, Art::FINA_ARM_JUMP},   {ANIMATION_ATTACK, Art::FINA_ARM_ATTACK},
        {ANIMATION_WORK, Art::FINA_ARM_WORK}};
    for (const auto& [key, clip] : art)
        addAnimFromCache(clip, key);
    BasicEnemy::switchAnimation(ANIMATION_STAND);
    animSpeed = G::getAnimSpeed(1);

    _spriteHair = std::make_unique<VorSprite>();
    _spriteHair->addAnimFromCache(Art::FINA_HAIR, "hair", true);
    _spriteHead = std::make_unique<VorSprite>();
    _spriteHead->addAnimFromCache(Art::FINA_HEAD, "head", true);
    _spriteWeapon = std::make_unique<VorSprite>();
    _spriteWeapon->addAnimFromCache(Art::FINA_ARM_HAND, "hand", true);
    // The hand's clip stands still until fireAttack starts it and then plays once per shot.
    _spriteWeapon->repeat = false;
    _spriteWeapon->stop();
    for (VorSprite* s : {_spriteHair.get(), _spriteHead.get(), _spriteWeapon.get()}) {
        s->smoothing = true;
        s->animSpeed = animSpeed;
    }
    _spriteHair->play();

    _tm = std::make_unique<VorTaskManager>();
    brain = std::make_unique<FinaAI>(this);
    movementSpeed = RUN_SPEED;
    jumpForce = JUMP_FORCE;
    meleeAttackPoints = meleePoints();
    meleeAttackStartFrame = 9;
    blowForce = VorPoint(40, -35);
    attackSoundName = "attack_fina";
}

EnemyFina::~EnemyFina() = default;

std::string EnemyFina::getStat() {
    return InstanceCount::getStat("EnemyFina");
}

EnemyFina* EnemyFina::make(double px, double py, int32_t facing) {
    Universe* u = G::universe;
    // Builds a new object at every call, where the professor's make takes one from the pool. Place
    // and facing precede create, which puts the wheel and the joint at x, y.
    EnemyFina* f = own(u ? &u->objectsGroup : nullptr, std::make_unique<EnemyFina>());
    f->scale.x = facing < 0 ? -1 : 1;
    f->setPosition(px, py);
    f->create();
    return f;
}

void EnemyFina::create() {
    makeBodyShapes();
    play();
    BasicEnemy::create();
    EnemySettings::apply(*this);
    // The order matters: the settings give the health, scaleHealth adjusts it, and the result
    // becomes totalHealth, the full length of the bar. Taken earlier, totalHealth would not match
    // the health she starts with.
    scaleHealth();
    way.jumpCount = 0;
    totalHealth = health;
    headTrigger = nullptr;
    wheel = EnemyWheel::make(this, ModelCollection::ENEMY_FINA_BODY, x, y, std::string(Flag::PLAYER));
    wheel->allowContacts = true;
    // The wheel carries her own tag and the hero's group while she lives; kill puts the common
    // wheel tag back before the base lets go of it.
    wheel->tag = int32_t(Kind::FINA_WHEEL);
    wheel->group = Kind::GROUP_PLAYER;
    joint = makeJointFromPart("revoluteJoint", this, wheel, x, y);
    brain->reset();
    switchAnimation(ANIMATION_STAND);
    smoothing = false;
    // Differs from any living health, so the first update with the bar shown draws it.
    _lastHealth = 0;
    if (_showHealthBar) showBar();
}

void EnemyFina::showBar() {
    if (!G::gameGui) return;
    // The big bar is shared. _barYielded remembers that hers is owed, and update calls here again
    // once the bosses' count is back to 0.
    _barYielded = G::gameGui->bossBars > 0; // a boss's bar is up: hers waits until it goes
    if (_barYielded) return;
    // The caption is the title's text in the player's language, not its id.
    G::gameGui->showBigBar(G::getText ? G::getText(TITLE) : std::string(TITLE));
    if (G::gameGui->bigBar) G::gameGui->bigBar->update(health, totalHealth);
}

void EnemyFina::setShowHealthBar(bool value) {
    _showHealthBar = value;
    if (!value) {
        // Forgets an owed bar too; otherwise update would bring it back after it was switched off.
        // The bar is hidden just when no boss is using it.
        _barYielded = false;
        if (G::gameGui && G::gameGui->bossBars == 0) G::gameGui->hideBigBar();
    } else {
        showBar();
    }
}

void EnemyFina::kill() {
    if (_showHealthBar && G::gameGui && G::gameGui->bossBars == 0) G::gameGui->hideBigBar();
    _barYielded = false;
    if (brain) brain->reset();
    // Must come before the base's kill, while the wheel can still be reached from here.
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    aimMode = false;
    BasicEnemy::kill(); // wheel, joint, the alias's registration
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->objectsGroup.remove(this);
}

void EnemyFina::activateSpecialAbility() {
    // Takes her away without setting dead, so there is no ragdoll, no call for help and no lost
    // game.
    kill();
}

void EnemyFina::action(Callback callback) {
    (void)callback;
}

// --- Frame ---

void EnemyFina::update() {
    if (!liveFrame()) return;
    if (aimMode && targetToAttack) {
        // The steps depend on each other: a neutral pose to measure from, the aim that picks the
        // side, the bob, then the final places mirrored to that side. Hair and head share one
        // pivot, so they stay together.
        placeSprites();
        aimToTarget();
        stepBob();
        const double armFacing = _spriteWeapon->scale.x, headFacing = _spriteHead->scale.x;
        _spriteWeapon->setPosition(x + WEAPON_X * armFacing, y + WEAPON_Y + _bob);
        _spriteHead->setPosition(x + HEAD_X * headFacing, y + HEAD_Y + _bob);
        _spriteHair->setPosition(x + HEAD_X * headFacing, y + HEAD_Y + _bob);
    }
    BasicObject::update();
    for (VorSprite* s : {_spriteHair.get(), _spriteHead.get(), _spriteWeapon.get()})
        s->update();
    // While a boss's bar is up the big bar is the boss's; hers comes back when it has gone.
    if (_showHealthBar && G::gameGui && G::gameGui->bossBars > 0) {
        _barYielded = true;
    } else if (_barYielded) {
        _lastHealth = health;
        showBar();
    } else if (health != _lastHealth && _showHealthBar) {
        _lastHealth = health;
        if (G::gameGui && G::gameGui->bigBar) G::gameGui->bigBar->update(health, totalHealth);
    }
    if (_healingEffect) {
        // The effect follows her while it exists. Then the pointer is dropped, so she does not go
        // on moving an effect that has ended.
        if (_healingEffect->exists)
            _healingEffect->setPosition(x, y);
        else
            _healingEffect = nullptr;
    }
}

void EnemyFina::render() {
    BasicObject::render();
    if (!aimMode) return;
    // Drawn from back to front: hair, head, then the arm on top.
    for (VorSprite* s : {_spriteHair.get(), _spriteHead.get(), _spriteWeapon.get()})
        if (s->visible) s->render();
}

// --- Aim and fire ---

void EnemyFina::placeSprites() {
    // The neutral pose, facing left without bob. Both update and isCanFire start from it, so a
    // trial aim and the real one measure from the same pivots.
    for (VorSprite* s : {_spriteWeapon.get(), _spriteHead.get(), _spriteHair.get()})
        s->scale.x = 1;
    _spriteWeapon->setPosition(x + WEAPON_X, y + WEAPON_Y);
    _spriteHead->setPosition(x + HEAD_X, y + HEAD_Y);
    _spriteHair->setPosition(x + HEAD_X, y + HEAD_Y);
}

VorPoint EnemyFina::aimPointOf(const BasicObject* t) const {
    // Prefers the head: first the target's own head zone, then, for a wheel, the head zone of its
    // owner or else the owner's place, and last the target's own place. The target must not be
    // null, since the last step reads it.
    if (auto* c = dynamic_cast<const BasicEnemy*>(t))
        if (c->headTrigger) return VorPoint(c->headTrigger->x, c->headTrigger->y);
    if (auto* w = dynamic_cast<const EnemyWheel*>(t); w && w->parent) {
        if (auto* owner = dynamic_cast<const BasicEnemy*>(w->parent); owner && owner->headTrigger)
            return VorPoint(owner->headTrigger->x, owner->headTrigger->y);
        return VorPoint(w->parent->x, w->parent->y);
    }
    return VorPoint(t->x, t->y);
}

void EnemyFina::aimToTarget() {
    if (!targetToAttack) return;
    VorSprite& arm = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    VorSprite& hair = *_spriteHair;
    const VorPoint aim = aimPointOf(targetToAttack);
    const double a = VorMath::getAngleDeg(arm.x, arm.y, aim.x, aim.y);
    _aimAngle = a;
    // The art faces left: on the right the arm is mirrored and takes the angle as it is, on the
    // left it gets half a turn more, so 100 becomes 280.
    if (a > 270 || a < 90) {
        arm.scale.x = head.scale.x = hair.scale.x = -1;
        arm.angle = a;
        head.angle = VorMath::getAngleDeg(head.x, head.y, aim.x, aim.y);
    } else if (a > 90 && a < 270) {
        arm.scale.x = head.scale.x = hair.scale.x = 1;
        arm.angle = VorMath::normAngleDeg(a + 180);
        head.angle = VorMath::getAngleDeg(aim.x, aim.y, head.x, head.y);
    } else {
        return; // straight above or below the pivot: nothing changes
    }
    // Narrower limits than the arm, which has none: 300 becomes 330, 35 becomes 20, and 345 stays.
    // The hair takes the limited angle.
    if (head.angle > 260 && head.angle < 330)
        head.angle = 330;
    else if (head.angle > 20 && head.angle < 180)
        head.angle = 20;
    hair.angle = head.angle;
}

bool EnemyFina::isCanFire() {
    // Refuses while she is already aiming, since the trial below would disturb the pose being
    // drawn.
    if (aimMode || !liveTarget()) return false;
    auto* target = dynamic_cast<BasicEnemy*>(targetToAttack);
    if (!target) return false;
    const VorPoint aim = aimPointOf(target);
    VorSprite& arm = *_spriteWeapon;
    VorSprite& head = *_spriteHead;
    VorSprite& hair = *_spriteHair;
    // The pose is saved because the trial aim changes the sprites themselves. One angle does for
    // head and hair, as aimToTarget keeps them equal.
    const double armFacing = arm.scale.x, headFacing = head.scale.x, hairFacing = hair.scale.x;
    const double armAngle = arm.angle, headAngle = head.angle;
    placeSprites();
    aimToTarget();
    const double f = arm.scale.x;
    const VorPoint pivot(x + WEAPON_X * f, y + WEAPON_Y);
    // The ray starts halfway to the muzzle, so a body standing between that point and the muzzle
    // is met as well.
    const VorPoint check =
        VorMath::rotatePointDeg(x + BULLET_X * f * 0.5, y + BULLET_Y, pivot.x, pivot.y, arm.angle);
    BasicObject* hit = nullptr;
    if (VorG::physics) {
        VorRayHit h;
        if (VorG::physics->rayCast(check, aim, &h)) hit = dynamic_cast<BasicObject*>(h.body);
    }
    if (hit) {
        // The first body met must be the target, its wheel or a part it owns, such as the head
        // zone. The trial pose is kept then, so she starts firing already aimed.
        if (hit == target || (target->wheel && hit == target->wheel)) return true;
        if (auto* part = dynamic_cast<PartOf*>(hit); part && part->owner == target) return true;
    }
    // Something else, or nothing, was hit: scales and angles go back. Places need no restoring,
    // because update sets them anew while she aims and render skips the sprites otherwise.
    arm.scale.x = armFacing;
    head.scale.x = headFacing;
    hair.scale.x = hairFacing;
    arm.angle = armAngle;
    head.angle = hair.angle = headAngle;
    return false;
}

void EnemyFina::fireAttack() {
    VorSprite& arm = *_spriteWeapon;
    const double f = arm.scale.x;
    arm.gotoAndPlay(1);
    // The muzzle turns about the arm's current place, bob included, so the aim in update has to
    // come first. The scale is 1 facing left, hence -f as the direction of the shot.
    const VorPoint muzzle = VorMath::rotatePointDeg(x + BULLET_X * f, y + BULLET_Y, arm.x, arm.y, arm.angle);
    VorPoint v = getVelocity();
    EffectShot::make(EffectShot::SHOT_AK47, muzzle.x, muzzle.y, arm.angle, -f, &v);
    EffectFlash::make(EffectFlash::YELLOW, muzzle.x, muzzle.y);
    BasicBullet* b = BasicBullet::make(BasicBullet::AK47, muzzle.x, muzzle.y,
                                       arm.angle + VorMath::randomRangeNumber(-SPREAD, SPREAD), int32_t(-f),
                                       BULLET_FORCE, false);
    b->setDamage(BULLET_DAMAGE);
    if (VorG::sound) VorG::sound->play("attack_ak47", this);
}

// --- Perception ---

const BasicObject* EnemyFina::huntedTarget() {
    // Hunts bodies of BasicEnemy alone; another kind of target, or none, gives null.
    return dynamic_cast<BasicEnemy*>(targetToAttack);
}

void EnemyFina::extraConditions(VorCondition& c) {
    if (_workingMode) c.add(Condition::WORK);
}

// --- Damage ---

void EnemyFina::addContact(const VorContact& c) {
    // A car can run her over just when her health is down to SAFE_HEALTH or less. The blow is then
    // deadly whatever health is left.
    if (health > SAFE_HEALTH || dead) return;
    // She may be on either side of the contact, so the other body is picked by comparing with
    // this.
    auto* other = dynamic_cast<BasicObject*>(c.collider == this ? c.collidee : c.collider);
    if (!other || !isCar(uint32_t(other->tag)) || !(c.velocity.length() > VEHICLE_SPEED)) return;
    const VorPoint v = other->getVelocity();
    markDead(c.position, v);
    EffectExplosion::make(EffectExplosion::BLOW, c.position.x, c.position.y, 0, VorMath::random() < 0.5 ? -1 : 1);
}

void EnemyFina::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    if (bullet) hurt(bullet->damage, point, bullet->speed, bullet->byPlayer);
}

bool EnemyFina::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    health -= amount;
    // Exactly 0 counts as death: with health 1, a blow of 0.4 leaves 0.6 and pushes her, a blow of
    // 1 kills. Further blows on a dead body keep the first one's force and byPlayer, yet still
    // show the effects and return true.
    if (health <= 0) {
        if (!dead) {
            _byPlayer = byPlayer;
            markDead(point, VorPoint(force.x * BasicCreature::BLOW_FACTOR, force.y * BasicCreature::BLOW_FACTOR));
        }
    } else if (hasBody()) {
        applyImpulse(force, &point);
    }
    EffectExplosion::make(EffectExplosion::BLOW, point.x, point.y, 0, 1);
    blowSparks(x, y, scale.x);
    return true;
}

bool EnemyFina::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    if (dead || !source) return false;
    // The damage is worked out from the distance to the source, while the push comes from the
    // impulse passed in.
    const double d = std::hypot(x - source->x, y - source->y);
    return hurt(BasicCreature::blastDamage(source, d), point,
                VorPoint(impulse.x * BasicCreature::BLAST_FACTOR, impulse.y * BasicCreature::BLAST_FACTOR), byPlayer);
}

// --- Death and revival ---

void EnemyFina::makeDeadBody() {
    if (!dead) return;
    // Place, facing, alias and way target are copied before kill, which undoes the alias's
    // registration. The ragdoll's body carries the last two on.
    const double px = x, py = y;
    const int32_t facing = scale.x < 0 ? -1 : 1;
    const std::string alias = _alias, target = way.targetAlias();
    kill();
    const std::vector<BasicObject*> parts = FinaPart::make(px, py - 5, facing);
    _hitForce.setPoint(_hitForce.x / BLAST_FACTOR, _hitForce.y / BLAST_FACTOR);
    // Relies on FinaPart::make giving a FinaPart body at index 0 and the head at index 1; neither
    // is tested.
    auto* body = dynamic_cast<FinaPart*>(parts[0]);
    body->npcAlias = alias;
    body->npcWayPoint = target;
    if (body->hasBody()) body->applyImpulse(_hitForce, &_hitPoint);
    // Her fall does not end the game yet. That is left to onDied, which runs when the help pointer
    // calls it.
    if (G::gameGui) G::gameGui->setHelpPointer(body, [this] { onDied(); });
    BasicObject* head = parts[1];
    if (head->hasBody()) head->setAngularVelocity(0);
    if (VorG::sound) VorG::sound->play("kill_fina", head);
    if (G::gameGui) G::gameGui->showMotivator("moti_friend_needs_help");
}

void EnemyFina::onDied() {
    G::gameOverCondition = 1;
    if (G::gameGui) G::gameGui->showMotivator("moti_friend_is_died");
    if (G::universe) G::universe->takeControl();
    // Tasks still queued, such as healing sparks, would run before the pause and delay the end, so
    // they are thrown out first.
    _tm->clear();
    _tm->addPause(GAME_OVER_DELAY);
    _tm->addInstantTask([] {
        if (G::gameGui) G::gameGui->gameOver();
    });
}

void EnemyFina::healing() {
    for (int i = 0; i < 10; ++i) {
        // The task reads her place when it runs, not when it is queued, so the sparks rise from
        // where she is by then. Ten pauses of 0.05 to 0.15 spread them over 0.5 to 1.5 in all.
        _tm->addInstantTask([this] {
            const double px = x + VorMath::randomRangeInt(-10, 10), py = y + VorMath::randomRangeInt(-10, 5);
            VorPoint v(0, VorMath::random() < 0.5 ? -2 : -3);
            EffectSpark* s =
                EffectSpark::make(EffectSpark::HEALING, px, py, 0, VorMath::random() < 0.5 ? -1 : 1, &v);
            if (s) s->disableGravity();
        });
        _tm->addPause(VorMath::randomRangeNumber(0.05, 0.15));
    }
    // Starts at once, beside the queued sparks; update moves it along with her. A second healing
    // takes over the pointer, and the earlier effect stays where it was.
    _healingEffect = EffectExplosion::make(EffectExplosion::HEALING, x, y, 0, scale.x < 0 ? -1 : 1);
    if (VorG::sound) VorG::sound->play("action_aidkit", this);
}
