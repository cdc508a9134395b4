/*
 * Assembles a biobot's ragdoll out of reusable pieces. The constructor gives the shared
 * creature-part code a table of pieces, and make takes a piece per code, builds it at the given
 * place, joins the limbs to the torso, adds everything to the world and registers the bodies.
 */
#include "game/objects/BiobotPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

// Each row pairs a piece code with its body name in the ragdoll model and its frame, which equals
// the code.
BiobotPart::BiobotPart()
    : CreaturePart(Kind::ENEMY_BIOBOT_PART, ModelCollection::ENEMY_BIOBOT_RAGDOLL, Art::BIOBOT_PARTS,
                   {{HEAD, "head", int32_t(HEAD), false},
                    {BODY, "body", int32_t(BODY), false},
                    {LEFT_HAND, "leftHand", int32_t(LEFT_HAND), false},
                    {RIGHT_HAND, "rightHand", int32_t(RIGHT_HAND), false},
                    {LEFT_LEG, "leftLeg", int32_t(LEFT_LEG), false},
                    {RIGHT_LEG, "rightLeg", int32_t(RIGHT_LEG), false},
                    {WEAPON, "weapon", int32_t(WEAPON), false}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("BiobotPart");
}

std::string BiobotPart::getStat() {
    return InstanceCount::getStat("BiobotPart");
}

BiobotPart* BiobotPart::getPart(uint32_t code) {
    return takePart<BiobotPart>(Kind::ENEMY_BIOBOT_PART, code, 0);
}

std::vector<BasicObject*> BiobotPart::make(double x, double y, int32_t facing, bool headShot) {
    auto piece = [&](uint32_t code) {
        BiobotPart* p = getPart(code);
        p->build(x, y, facing);
        return p;
    };
    // Stays null after a head shot, when a blood burst at the head's place in the model replaces
    // the piece. The join and addToWorld calls below are handed that null too, so both have to
    // accept it.
    BiobotPart* head = nullptr;
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_BIOBOT_RAGDOLL, "head", x, y, facing), false);
    BiobotPart* torso = piece(BODY);
    BiobotPart* rightArm = piece(RIGHT_HAND);
    BiobotPart* leftArm = piece(LEFT_HAND);
    BiobotPart* rightLeg = piece(RIGHT_LEG);
    BiobotPart* leftLeg = piece(LEFT_LEG);
    // No join call follows for the rifle, which is why it drops free of the body.
    BiobotPart* rifle = piece(WEAPON);

    join("jointHead", torso, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", torso, rightArm, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", torso, leftArm, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", torso, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", torso, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    // This order differs from the returned one on purpose of its own: it is the order in which the
    // pieces enter the world, with the right arm first and the left arm last.
    addToWorld({rightArm, torso, rightLeg, leftLeg, head, rifle, leftArm});

    // The torso is always entry 0, but later places shift with the head: the rifle is entry 6 with
    // a head and entry 5 without.
    std::vector<BasicObject*> list = {torso};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightArm, leftArm, rightLeg, leftLeg, rifle})
        list.push_back(p);
    registerBodies(list);
    return list;
}
