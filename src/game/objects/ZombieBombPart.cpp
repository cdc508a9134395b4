/*
 * Builds a five-piece ragdoll that may hold a live bomb. make places the bomb and the pieces in
 * one pose, ties them with joints, puts them into the world and then registers the pieces as loose
 * bodies. The body is the hub: both hands and both legs are joined to it, while the bomb hangs
 * from the left hand alone.
 */
#include "game/objects/ZombieBombPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/ZombieBomb.h"

// The code that opens each row is the one make passes to getPart to choose a piece.
ZombieBombPart::ZombieBombPart()
    : CreaturePart(Kind::ENEMY_ZOMBIE_BOMB_PART, ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL, Art::ZOMBIE_BOMB_PARTS,
                   {{BODY, "body", 1, true},
                    {LEFT_HAND, "leftHand", 13, true},
                    {RIGHT_HAND, "rightHand", 10, true},
                    {LEFT_LEG, "leftLeg", 7, true},
                    {RIGHT_LEG, "rightLeg", 4, true}},
                   Tear::BLEEDS) {
    InstanceCount::constructed("ZombieBombPart");
}

std::string ZombieBombPart::getStat() {
    return InstanceCount::getStat("ZombieBombPart");
}

// Asks for the same Kind that the constructor gives the base; change one and the other must
// follow.
ZombieBombPart* ZombieBombPart::getPart(uint32_t code, uint32_t colour) {
    return takePart<ZombieBombPart>(Kind::ENEMY_ZOMBIE_BOMB_PART, code, colour);
}

std::vector<BasicObject*> ZombieBombPart::make(uint32_t colour, double x, double y, int32_t facing, bool withBomb) {
    auto piece = [&](uint32_t code) {
        ZombieBombPart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    ZombieBomb* bomb = nullptr;
    if (withBomb) {
        // The bomb starts at the model's own "bomb" point for this pose, so it already lies in
        // place when the joint is made.
        const VorPoint at = partPoint(ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL, "bomb", x, y, facing);
        bomb = ZombieBomb::make(at.x, at.y);
    }
    ZombieBombPart* body = piece(BODY);
    ZombieBombPart* rightHand = piece(RIGHT_HAND);
    ZombieBombPart* leftHand = piece(LEFT_HAND);
    ZombieBombPart* rightLeg = piece(RIGHT_LEG);
    ZombieBombPart* leftLeg = piece(LEFT_LEG);

    if (bomb) {
        // The last argument is reduced to a sign: a facing of -1 gives -1, while 1 or 0 gives 1.
        VorJoint* j = leftHand->makeJointFromPart("jointBomb", leftHand, bomb, x, y, 0, facing < 0 ? -1 : 1);
        Universe* u = G::universe;
        // The strength is given along with the joint here: 25 against the limbs' 50, so the bomb
        // comes loose at half their limit.
        if (j && u && u->joints) u->joints->add(j, STRENGTH_OF_BOMB);
    }
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    // This puts back the bomb that ZombieBomb::make took out of the objects group. Without a bomb
    // the entry is null.
    addToWorld({rightHand, body, rightLeg, leftLeg, bomb, leftHand});

    // The bomb is left out, so it is neither registered here nor handed to the caller; its own
    // fuse decides when it ends.
    std::vector<BasicObject*> list = {body, rightHand, leftHand, rightLeg, leftLeg};
    registerBodies(list);
    return list;
}
