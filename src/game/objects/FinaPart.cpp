/*
 * Builds a ragdoll of eleven pieces, ten of them tied into one tree with the body at its root, and
 * turns it back into a living companion on request. makeFromPart puts only the body piece in the
 * object registry, and kill takes it out again. action on that piece copies the stored alias and
 * destination, kills companion pieces found in the objects group and makes a new EnemyFina where
 * the body lay.
 */
#include "game/objects/FinaPart.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/EnemyFina.h"

// Each row ties a piece code to its part name in the model. A new piece needs a row here, a
// constant in the header and, in make, a piece call and a place in both lists.
FinaPart::FinaPart()
    : CreaturePart(Kind::ENEMY_FINA_PART, ModelCollection::ENEMY_FINA_RAGDOLL, Art::FINA_ARM_PARTS,
                   {{HEAD, "head", HEAD, false},
                    {HAIR01, "hair1", HAIR01, false},
                    {HAIR02, "hair2", HAIR02, false},
                    {HAIR03, "hair3", HAIR03, false},
                    {HAIR04, "hair4", HAIR04, false},
                    {BODY, "body", BODY, false},
                    {RIGHT_HAND, "rightHand", RIGHT_HAND, false},
                    {LEFT_HAND, "leftHand", LEFT_HAND, false},
                    {RIGHT_LEG, "rightLeg", RIGHT_LEG, false},
                    {LEFT_LEG, "leftLeg", LEFT_LEG, false},
                    {WEAPON, "weapon", WEAPON, false}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("FinaPart");
}

FinaPart::~FinaPart() = default;

std::string FinaPart::getStat() {
    return InstanceCount::getStat("FinaPart");
}

FinaPart* FinaPart::getPart(uint32_t code) {
    return takePart<FinaPart>(Kind::ENEMY_FINA_PART, code, 0);
}

VorBody* FinaPart::makeFromPart(const std::string& name, double px, double py, double a, int32_t scaleX, int32_t t) {
    // Building a piece wipes both names, so they have to be filled in on the body piece after make
    // has returned.
    npcAlias.clear();
    npcWayPoint.clear();
    autoKill = variety == WEAPON;
    if (variety == BODY) {
        _alias = BODY_ALIAS;
        Universe* u = G::universe;
        // A body piece built again while still registered must not be listed twice.
        if (u && u->objects && !u->objects->contains(this)) u->objects->add(this);
    }
    return CreaturePart::makeFromPart(name, px, py, a, scaleX, t);
}

std::vector<BasicObject*> FinaPart::make(double x, double y, int32_t facing) {
    auto piece = [&](uint32_t code) {
        FinaPart* p = getPart(code);
        p->build(x, y, facing);
        return p;
    };
    FinaPart* head = piece(HEAD);
    FinaPart* body = piece(BODY);
    FinaPart* hair1 = piece(HAIR01);
    FinaPart* hair2 = piece(HAIR02);
    FinaPart* hair3 = piece(HAIR03);
    FinaPart* hair4 = piece(HAIR04);
    FinaPart* rightHand = piece(RIGHT_HAND);
    FinaPart* leftHand = piece(LEFT_HAND);
    FinaPart* rightLeg = piece(RIGHT_LEG);
    FinaPart* leftLeg = piece(LEFT_LEG);
    FinaPart* weapon = piece(WEAPON);

    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    // The locks hang in a chain from the head: if jointHair2 tears, hair2, hair3 and hair4 come
    // away together while hair1 stays on the head.
    join("jointHair1", head, hair1, x, y, facing, STRENGTH_OF_JOINT);
    join("jointHair2", hair1, hair2, x, y, facing, STRENGTH_OF_JOINT);
    join("jointHair3", hair2, hair3, x, y, facing, STRENGTH_OF_JOINT);
    join("jointHair4", hair3, hair4, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    addToWorld({hair1, hair2, hair3, hair4, rightHand, rightLeg, leftLeg, body, head, weapon, leftHand});
    // This order is what callers index and it differs from the addToWorld order: 0 is the body, 1
    // the head, 6 the weapon.
    return {body, head, rightHand, leftHand, rightLeg, leftLeg, weapon, hair1, hair2, hair3, hair4};
}

void FinaPart::bulletCollision(BasicBullet* bullet, const VorPoint& point) {
    (void)bullet;
    (void)point;
}

void FinaPart::kill() {
    Universe* u = _universe ? _universe : G::universe;
    if (u) {
        u->objectsGroup.remove(this);
        if (variety == BODY && u->objects) u->objects->remove(this);
    }
    CreaturePart::kill();
}

void FinaPart::action(Callback callback) {
    (void)callback;
    if (variety != BODY || !exists) return;
    Universe* u = _universe ? _universe : G::universe;
    // What the revival needs of this piece, before every piece (this one too) is killed.
    const double px = x, py = y;
    const std::string alias = npcAlias, target = npcWayPoint;
    if (u) {
        const size_t n = u->objectsGroup.members.size();
        // kill takes pieces out of this group during the loop, so the index is checked against the
        // current size as well as the starting one. The cast gives null for objects of other
        // types, which are left alone.
        for (size_t i = 0; i < n && i < u->objectsGroup.members.size(); ++i)
            if (auto* p = dynamic_cast<FinaPart*>(u->objectsGroup.members[i]); p && p->exists) p->kill();
    }
    EnemyFina* fina = EnemyFina::make(px, py);
    fina->healing();
    fina->setAlias(alias);
    // An empty destination is handed on as the word "null"; a filled one goes through unchanged.
    fina->setWayPoint(target.empty() ? "null" : target);
    if (G::gameGui) G::gameGui->setHelpPointer(nullptr);
}
