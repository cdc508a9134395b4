/*
 * Gives robots their head zone, metal wheel, hit reactions and collapse. The killing hit is
 * recorded in the hit point, hit force and head shot flag, and fallApart reads these later to
 * choose the ragdoll, push it and report the death. The makeHeadAndFoot call therefore has to come
 * at creation, before any hit, because it clears the flag.
 */
#include "game/objects/BasicRobot.h"

#include "game/core/Flag.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/effects/EffectParticle.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/PartOf.h"
#include "game/objects/RobotPart.h"
#include "vorrel/VorMath.h"

#include <cmath>

BasicRobot::BasicRobot() {
    group = Kind::GROUP_ROBOT;
    collisionFlag = Flag::ENEMY;
    setModel(ModelCollection::ENEMY_ROBOT_BODY);
    movementSpeed = WALK_SPEED;
    attackSoundName = Media::ATTACK_ROBOT;
}

BasicRobot::~BasicRobot() = default;

void BasicRobot::makeHeadAndFoot(uint32_t headGroup) {
    _headShotTrigger =
        makeProxy(Kind::ENEMY_ROBOT_TRIGGER, "headshot", "jointHeadshot", HEAD_SHOT_HEALTH, headGroup);
    // The zone calls back into this robot, which does the dying; the zone only detects the hit.
    _headShotTrigger->onCallback = [this](PartOf* p) { onHeadShot(p); };
    headTrigger = _headShotTrigger;
    _isHeadShot = false;
    makeFoot();
    // The wheel exists only after makeFoot, so its tag and group are set here.
    wheel->tag = int32_t(Kind::ROBOT_WHEEL);
    wheel->group = Kind::GROUP_ROBOT;
}

void BasicRobot::onHeadShot(PartOf* part) {
    if (dead) return;
    _hitPoint = part->hitPoint();
    // The force is scaled down before it is stored: a hit of 50 is kept as 5, and the ragdoll's
    // push starts from that.
    _hitForce.setPoint(part->hitForce().x * HEAD_SHOT_FORCE, part->hitForce().y * HEAD_SHOT_FORCE);
    _isHeadShot = true;
    _headShotTrigger = nullptr;
    headTrigger = nullptr; // the zone kills itself
    throwHeadShotParticles(EffectParticle::ROBOT_PARTS);
    _byPlayer = part->byPlayer;
    health = 0;
    dead = true;
}

void BasicRobot::kill() {
    _headShotTrigger = nullptr;
    // The tag goes back before the base kill, while the wheel pointer is still held.
    if (wheel) wheel->tag = int32_t(Kind::ENEMY_WHEEL);
    BasicEnemy::kill(); // the head zone (unless shot), brain, wheel, joint, alias
}

bool BasicRobot::blow(const VorPoint& force, const VorPoint& point, double amount, bool byPlayer) {
    BasicCreature::blow(force, point, amount, byPlayer);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeNumber(1, 5), VorMath::randomRangeNumber(-5, -1));
        // Sparks are drawn with positive x speed and mirrored for a robot with negative scale.
        if (scale.x < 0) v.x = -v.x;
        EffectSpark::make(VorMath::random() < 0.5 ? EffectSpark::YELLOW : EffectSpark::ORANGE, x, y, 0, 1,
                          &v);
    }
    return true;
}

bool BasicRobot::explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) {
    // Without a source there is neither a distance nor a damage to work from.
    if (dead || !exists || !source) return false;
    const double d = std::hypot(x - source->x, y - source->y);
    // The factor acts on the damage alone: a blast worth 4 with factor 0.5 hurts for 2, and the
    // push stays the same.
    return hurt(blastDamage(source, d) * _blastFactor, point,
                VorPoint(impulse.x * BLAST_FACTOR, impulse.y * BLAST_FACTOR), byPlayer);
}

std::vector<BasicObject*> BasicRobot::fallApart(uint32_t colour, bool dropAllowed) {
    const std::vector<BasicObject*> pieces =
        RobotPart::make(colour, x, y - 5, int32_t(scale.x), _isHeadShot, dropAllowed);
    pushRagdoll(pieces, _isHeadShot);
    // A lone piece is not taken for the tool, and a piece without a body cannot be pushed. A
    // stored force of 200 gives the tool an impulse of 0.2.
    if (pieces.size() > 1 && pieces.back()->hasBody())
        pieces.back()->applyImpulse(
            VorPoint(_hitForce.x * LAST_PIECE_FACTOR, _hitForce.y * LAST_PIECE_FACTOR), &_hitPoint);
    // The report is tied to the first piece for a head shot and to the second otherwise, or to
    // null when there is no such piece.
    if (_isHeadShot)
        reportHeadShot(Media::HEADSHOT_ROBOT, pieces.empty() ? nullptr : pieces[0]);
    else
        reportKill(Media::KILL_ROBOT, pieces.size() > 1 ? pieces[1] : nullptr);
    return pieces;
}
