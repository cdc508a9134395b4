#include "game/objects/HulkPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

HulkPart::HulkPart()
    : CreaturePart(Kind::ENEMY_HULK_PART, ModelCollection::ENEMY_HULK_RAGDOLL, Art::HULK_PARTS,
                   {{HEAD, "head", 2, true},
                    {BODY, "body", 1, true},
                    {LEFT_HAND, "leftHand", 5, true},
                    {RIGHT_HAND, "rightHand", 7, true},
                    {LEFT_BRUSH, "leftBrush", 6, true},
                    {RIGHT_BRUSH, "rightBrush", 8, true},
                    {LEFT_LEG, "leftLeg", 4, true},
                    {RIGHT_LEG, "rightLeg", 3, true}},
                   Tear::HEAD_HOPS_AND_BLEEDS) {
    InstanceCount::constructed("HulkPart");
}

std::string HulkPart::getStat() {
    return InstanceCount::getStat("HulkPart");
}

HulkPart* HulkPart::getPart(uint32_t code, uint32_t colour) {
    return takePart<HulkPart>(Kind::ENEMY_HULK_PART, code, colour);
}

std::vector<BasicObject*> HulkPart::make(uint32_t colour, double x, double y, int32_t facing, bool headShot) {
    auto piece = [&](uint32_t code) {
        HulkPart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    HulkPart* head = nullptr;
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_HULK_RAGDOLL, "head", x, y, facing), false);
    HulkPart* body = piece(BODY);
    HulkPart* rightHand = piece(RIGHT_HAND);
    HulkPart* rightBrush = piece(RIGHT_BRUSH);
    HulkPart* leftHand = piece(LEFT_HAND);
    HulkPart* leftBrush = piece(LEFT_BRUSH);
    HulkPart* rightLeg = piece(RIGHT_LEG);
    HulkPart* leftLeg = piece(LEFT_LEG);

    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightBrush", rightHand, rightBrush, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftBrush", leftHand, leftBrush, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_LEG);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_LEG);

    addToWorld({rightBrush, rightHand, body, rightLeg, leftLeg, head, leftBrush, leftHand});

    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightHand, rightBrush, leftHand, leftBrush, rightLeg, leftLeg})
        list.push_back(p);
    registerBodies(list);
    return list;
}
