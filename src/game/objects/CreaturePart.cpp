/*
 * Drives ragdoll pieces from a table that maps each piece code to a model body and an art frame. A
 * piece needs its variety and colour set before build, which looks up the alias, makes the body
 * and then picks the frame. The static helpers join finished pieces and hand them to the world's
 * group and registries. When a joint tears, jointDies reacts by the family's Tear value, and blood
 * is queued on the piece's own task manager.
 */
#include "game/objects/CreaturePart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

CreaturePart::CreaturePart(uint32_t poolTag, const char* modelKey, const char* artKey, std::vector<Piece> pieces,
                           Tear tear, bool greenOnly)
    : _pieces(std::move(pieces)), _tear(tear), _greenOnly(greenOnly), _art(artKey) {
    tag = int32_t(poolTag);
    group = Kind::GROUP_ENEMY_PART;
    setModel(modelKey);
    _tm = std::make_unique<VorTaskManager>();
}

CreaturePart::~CreaturePart() = default;

int32_t CreaturePart::frameOfCode() const {
    // The colour acts as an offset from the piece's first frame: with frame 5 and varietyColor 2 a
    // coloured piece shows frame 7, an uncoloured one still 5.
    for (const Piece& p : _pieces)
        if (p.code == variety) return p.frame + (p.coloured ? int32_t(varietyColor) : 0);
    return 0;
}

std::string CreaturePart::aliasOf(uint32_t code) const {
    for (const Piece& p : _pieces)
        if (p.code == code) return p.alias;
    return "";
}

VorBody* CreaturePart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                    int32_t t) {
    // The art is added on the first build only; a pooled piece built again already has the
    // animation.
    if (_animations.find("basic") == _animations.end()) addAnimFromCache(_art, "basic", true);
    smoothing = G::smoothing;
    setAlpha(1);
    // The random share is drawn anew at each build, so pieces with extra life do not all expire
    // together.
    _lifeTime = LIFE_TIME + (_extraLife > 0 ? VorMath::randomRangeInt(0, _extraLife) : 0);
    BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
    gotoAndStop(frameOfCode());
    return this;
}

void CreaturePart::build(double px, double py, int32_t facing) {
    makeFromPart(aliasOf(variety), px, py, 0, facing < 0 ? -1 : 1);
}

VorJoint* CreaturePart::join(const char* alias, CreaturePart* a, CreaturePart* b, double px, double py,
                             int32_t facing, double strength, bool world, bool registered) {
    // The joint is made through b, so b must exist. A null a is accepted only when world is set,
    // which tells a deliberate ground joint from a piece that was not made.
    if (!b || (!a && !world)) return nullptr;
    VorJoint* j = b->makeJointFromPart(alias, a, b, px, py, 0, facing < 0 ? -1 : 1);
    Universe* u = G::universe;
    // An unregistered joint is still returned, and it is then up to the caller to keep track of
    // it.
    if (registered && j && u && u->joints) u->joints->add(j, strength);
    return j;
}

void CreaturePart::addToWorld(std::initializer_list<BasicObject*> pieces) {
    Universe* u = G::universe;
    if (!u) return;
    for (BasicObject* p : pieces)
        if (p) u->objectsGroup.add(p);
}

void CreaturePart::registerBodies(const std::vector<BasicObject*>& pieces) {
    Universe* u = G::universe;
    if (!u || !u->bodies) return;
    for (BasicObject* p : pieces)
        u->bodies->add(p);
}

void CreaturePart::jointDies(VorJoint* joint) {
    (void)joint;
    const bool head = aliasOf(variety) == "head";
    switch (_tear) {
    case Tear::HEAD_HOPS_AND_BLEEDS:
    case Tear::HEAD_HOPS:
        if (head && hasBody()) {
            VorPoint v = getVelocity();
            // Sideways speed drops to 2 percent, and the same reduced value feeds the impulse: a
            // head moving at 10 slows to 0.2 and is pushed by (0.2, -15), so it pops almost
            // straight up. Its spin falls to a fifth.
            v.x *= 0.02;
            setVelocity(v);
            VorPoint centre = worldCenter();
            applyImpulse(VorPoint(v.x, -15), &centre);
            setAngularVelocity(getAngularVelocity() / 5);
        }
        // This stands outside the body test, so a head without a body still bleeds.
        if (_tear == Tear::HEAD_HOPS_AND_BLEEDS) bloodFountain(head ? 4 : 2);
        break;
    case Tear::BLEEDS:
        bloodFountain(2);
        break;
    }
}

void CreaturePart::bloodFountain(int32_t sparks) {
    for (int32_t i = 0; i < sparks; ++i) {
        // Position and blood colour are read when the task runs, not when it is queued, so the
        // sparks follow a piece that is moving.
        _tm->addInstantTask([this] {
            VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
            const bool green = _greenOnly || G::greenBlood;
            EffectSpark::make(green ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD, x, y, 0, 1, &v);
        });
        // Four sparks have three pauses between them, so the last comes about 0.24 s after the
        // first.
        _tm->addPause(0.08);
    }
}

VorPoint CreaturePart::partPoint(const std::string& modelKey, const std::string& alias, double px, double py,
                                 int32_t facing) {
    VorModel* m = G::models ? G::models->get(modelKey) : nullptr;
    VorModelPart* part = m ? m->getBody(alias) : nullptr;
    if (!part) return VorPoint(px, py);
    // The part belongs to the shared model and may still carry a mirror from an earlier use. It is
    // reset so that the facing is applied once, below: an offset of 12 from px 100 gives 112
    // facing right and 88 facing left.
    part->scaleX = 1;
    return VorPoint(px + part->x() * (facing < 0 ? -1 : 1), py + part->y());
}

void CreaturePart::headShotBurst(const VorPoint& head, bool skeleton) {
    const bool green = G::greenBlood;
    // The skeleton choice is tested first, here and below, so the green-blood preference does not
    // affect skeletons.
    EffectFlash::make(skeleton ? EffectFlash::YELLOW : green ? EffectFlash::GREEN : EffectFlash::RED, head.x, head.y);
    for (int i = 0; i < 3; ++i) {
        VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-5, -2));
        EffectSpark::make(skeleton ? EffectSpark::ORANGE : green ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD,
                          head.x + VorMath::randomRangeInt(-6, 6), head.y, 0, 1, &v);
    }
    EffectExplosion::make(skeleton ? EffectExplosion::BASIC
                          : green  ? EffectExplosion::HEADSHOT1_GREEN
                                   : EffectExplosion::HEADSHOT1,
                          head.x, head.y, 0, 1);
}
