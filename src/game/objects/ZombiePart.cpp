/*
 * Builds a zombie's ragdoll, or one loose piece of it, from pieces obtained through getPart. A
 * full ragdoll is posed first, then jointed, added to the world and registered. The head and the
 * helmet are optional, and their null pointers run through the joining and the adding but are kept
 * out of the returned list.
 */
#include "game/objects/ZombiePart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

// The part names match those of the model: "head" is also the name make looks up to place a head
// shot's burst.
ZombiePart::ZombiePart()
    : CreaturePart(Kind::ENEMY_ZOMBIE_PART, ModelCollection::ENEMY_ZOMBIE_RAGDOLL, Art::ZOMBIE_PARTS,
                   {{HEAD, "head", 4, true},
                    {BODY, "body", 1, true},
                    {LEFT_HAND, "leftHand", 13, true},
                    {RIGHT_HAND, "rightHand", 16, true},
                    {LEFT_LEG, "leftLeg", 10, true},
                    {RIGHT_LEG, "rightLeg", 7, true},
                    {HELMET, "helmet", 19, true}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("ZombiePart");
}

std::string ZombiePart::getStat() {
    return InstanceCount::getStat("ZombiePart");
}

// The Kind here and the one in the constructor must stay the same, since this is how pieces of
// this class are asked for.
ZombiePart* ZombiePart::getPart(uint32_t code, uint32_t colour) {
    return takePart<ZombiePart>(Kind::ENEMY_ZOMBIE_PART, code, colour);
}

// Unlike make, this leaves out joints and registerBodies, so a caller that wants the piece
// registered must do it.
ZombiePart* ZombiePart::makeSingle(uint32_t code, uint32_t colour, double x, double y, int32_t facing) {
    ZombiePart* p = getPart(code, colour);
    p->build(x, y, facing);
    addToWorld({p});
    return p;
}

std::vector<BasicObject*> ZombiePart::make(uint32_t colour, double x, double y, int32_t facing, bool helmet,
                                           bool headShot) {
    auto piece = [&](uint32_t code) {
        ZombiePart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    ZombiePart* helm = helmet ? piece(HELMET) : nullptr;
    ZombiePart* head = nullptr;
    // After a head shot no head piece is made; the burst takes place where the model would have
    // put it in this pose.
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_ZOMBIE_RAGDOLL, "head", x, y, facing), false);
    ZombiePart* body = piece(BODY);
    ZombiePart* rightHand = piece(RIGHT_HAND);
    ZombiePart* leftHand = piece(LEFT_HAND);
    ZombiePart* rightLeg = piece(RIGHT_LEG);
    ZombiePart* leftLeg = piece(LEFT_LEG);

    // Either piece may be null here. With a helmet and a head shot together, the helmet is made
    // but has no head to hang from, so it starts as a loose piece.
    join("jointHelmet", head, helm, x, y, facing, STRENGTH_OF_HELMET);
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    // This order differs from that of the returned list, and a missing head or helmet is passed as
    // null.
    addToWorld({rightHand, body, rightLeg, leftLeg, head, helm, leftHand});

    // Holds just the pieces that were made: 7 with head and helmet, 6 without the helmet, 5 after
    // a head shot without one.
    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightHand, leftHand, rightLeg, leftLeg})
        list.push_back(p);
    if (helm) list.push_back(helm);
    registerBodies(list);
    return list;
}
