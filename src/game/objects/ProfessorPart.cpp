/*
 * Turns a position and a facing into a jointed ragdoll. For each piece code, make takes a piece
 * through getPart and builds it in one shared pose, then joins the limbs to the body, adds the
 * pieces to the world and registers them as bodies. Building comes before joining because a joint
 * needs the pieces at both of its ends. The constructor's table ties each code to a part name in
 * the model and to a frame, so codes and rows must stay in step.
 */
#include "game/objects/ProfessorPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

ProfessorPart::ProfessorPart()
    : CreaturePart(Kind::ENEMY_PROFESSOR_EVIL_PART, ModelCollection::ENEMY_PROFESSOR_RAGDOLL,
                   Art::PROFESSOR_PARTS,
                   {{HEAD, "head", int32_t(HEAD), false},
                    {BODY, "body", int32_t(BODY), false},
                    {RIGHT_LEG, "rightLeg", int32_t(RIGHT_LEG), false},
                    {LEFT_LEG, "leftLeg", int32_t(LEFT_LEG), false},
                    {RIGHT_HAND, "rightHand", int32_t(RIGHT_HAND), false},
                    {LEFT_HAND, "leftHand", int32_t(LEFT_HAND), false},
                    {WEAPON, "weapon", int32_t(WEAPON), false}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("ProfessorPart");
}

std::string ProfessorPart::getStat() {
    return InstanceCount::getStat("ProfessorPart");
}

ProfessorPart* ProfessorPart::getPart(uint32_t code) {
    // The last argument is the colour, which RobotPart varies; this ragdoll has a single set of
    // art, so it is always 0.
    return takePart<ProfessorPart>(Kind::ENEMY_PROFESSOR_EVIL_PART, code, 0);
}

std::vector<BasicObject*> ProfessorPart::make(double x, double y, int32_t facing, bool headShot) {
    auto piece = [&](uint32_t code) {
        ProfessorPart* p = getPart(code);
        p->build(x, y, facing);
        return p;
    };
    ProfessorPart* head = nullptr;
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_PROFESSOR_RAGDOLL, "head", x, y, facing), false);
    ProfessorPart* body = piece(BODY);
    ProfessorPart* rightHand = piece(RIGHT_HAND);
    ProfessorPart* leftHand = piece(LEFT_HAND);
    ProfessorPart* rightLeg = piece(RIGHT_LEG);
    ProfessorPart* leftLeg = piece(LEFT_LEG);
    ProfessorPart* gun = piece(WEAPON);

    // After a head shot head is still null here, and it goes into join and addToWorld as it is;
    // only the list below leaves it out.
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    addToWorld({rightHand, body, rightLeg, leftLeg, leftHand, head, gun});

    // The body comes first so that index 0 is the body with or without a head: 7 entries with one,
    // 6 after a head shot.
    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightHand, leftHand, rightLeg, leftLeg, gun})
        list.push_back(p);
    registerBodies(list);
    return list;
}
