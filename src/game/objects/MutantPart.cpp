/*
 * Assembles a mutant's ragdoll from pooled pieces that share one model. make() builds the pieces
 * at the same origin and facing, joins them to the body, adds them to the world and registers
 * them, in that order, since a joint needs both of its bodies.
 */
#include "game/objects/MutantPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

// The part names are also looked up in the ragdoll model, as "head" is in make(), so they have to
// match it.
MutantPart::MutantPart()
    : CreaturePart(Kind::ENEMY_MUTANT_PART, ModelCollection::ENEMY_MUTANT_RAGDOLL, Art::MUTANT_PARTS,
                   {{HEAD, "head", 1, true},
                    {BODY, "body", 3, true},
                    {LEFT_HAND, "leftHand", 6, true},
                    {RIGHT_HAND, "rightHand", 8, true},
                    {LEFT_LEG, "leftLeg", 10, true},
                    {RIGHT_LEG, "rightLeg", 12, true},
                    {WEAPON, "weapon", 14, false},
                    {BACKPACK, "backpack", 5, false}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("MutantPart");
}

std::string MutantPart::getStat() {
    return InstanceCount::getStat("MutantPart");
}

MutantPart* MutantPart::getPart(uint32_t code, uint32_t colour) {
    return takePart<MutantPart>(Kind::ENEMY_MUTANT_PART, code, colour);
}

// On a head shot no head is built and a burst is played where it would have been.
std::vector<BasicObject*> MutantPart::make(uint32_t colour, double x, double y, int32_t facing, bool headShot) {
    auto piece = [&](uint32_t code) {
        MutantPart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    MutantPart* head = nullptr;
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_MUTANT_RAGDOLL, "head", x, y, facing), false);
    MutantPart* backpack = piece(BACKPACK);
    MutantPart* body = piece(BODY);
    MutantPart* rightHand = piece(RIGHT_HAND);
    MutantPart* leftHand = piece(LEFT_HAND);
    MutantPart* rightLeg = piece(RIGHT_LEG);
    MutantPart* leftLeg = piece(LEFT_LEG);
    MutantPart* weapon = piece(WEAPON);

    // After a head shot, head is null here and in addToWorld(). The weapon gets no joint and falls
    // freely.
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, backpack, x, y, facing, STRENGTH_OF_JOINT); // hung where the left hand is
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    addToWorld({rightHand, backpack, body, rightLeg, leftLeg, head, weapon, leftHand});

    // The body comes first, so callers can take it from the front. A full set has eight entries,
    // one without a head seven, and no entry is null.
    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightHand, leftHand, rightLeg, leftLeg, weapon, backpack})
        list.push_back(p);
    registerBodies(list);
    return list;
}
