/*
 * Builds the spider boss's ragdoll and takes its pieces out of play again. The pieces are
 * constructed and placed first, then joined in pairs, then put into the world in drawing order,
 * and last entered in the body registry in a different order, which is also the one returned. Each
 * piece leaves the objects group on its own when killed.
 */
#include "game/objects/SpiderBossPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

#include <memory>

// Each row gives a piece's code, its name in the model and its art frame. Code and frame are the
// same number here, so renumbering a piece also changes its picture.
SpiderBossPart::SpiderBossPart()
    : CreaturePart(Kind::ENEMY_SPIDER_BOSS_PART, ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL, Art::SPIDER_BOSS_PARTS,
                   {{HEAD, "head", int32_t(HEAD), false},
                    {BODY, "body", int32_t(BODY), false},
                    {LEFT_LEG1, "leftLeg1", int32_t(LEFT_LEG1), false},
                    {LEFT_LEG2, "leftLeg2", int32_t(LEFT_LEG2), false},
                    {LEFT_LEG3, "leftLeg3", int32_t(LEFT_LEG3), false},
                    {RIGHT_LEG1, "rightLeg1", int32_t(RIGHT_LEG1), false},
                    {RIGHT_LEG2, "rightLeg2", int32_t(RIGHT_LEG2), false},
                    {RIGHT_LEG3, "rightLeg3", int32_t(RIGHT_LEG3), false},
                    {LEFT_HAND, "leftHand", int32_t(LEFT_HAND), false},
                    {RIGHT_HAND, "rightHand", int32_t(RIGHT_HAND), false}},
                   Tear::BLEEDS, true) {
    InstanceCount::constructed("SpiderBossPart");
}

std::string SpiderBossPart::getStat() {
    return InstanceCount::getStat("SpiderBossPart");
}

std::vector<BasicObject*> SpiderBossPart::make(double x, double y, int32_t facing) {
    Universe* u = G::universe;
    // Constructs one piece and lays it out for the given place and facing. The raw pointer is
    // taken before the move, since the unique_ptr is empty afterwards.
    auto piece = [&](uint32_t code) {
        auto made = std::make_unique<SpiderBossPart>();
        SpiderBossPart* p = made.get();
        if (u) {
            // Adding hands the piece over to the group; it stays alive after the removal, as the
            // lines below go on using it.
            u->objectsGroup.add(std::move(made));
            u->objectsGroup.remove(p); // added back below, in drawing order
        } else {
            own<SpiderBossPart>(nullptr, std::move(made));
        }
        p->variety = code;
        p->build(x, y, facing);
        return p;
    };
    SpiderBossPart* leftLeg1 = piece(LEFT_LEG1);
    SpiderBossPart* leftLeg2 = piece(LEFT_LEG2);
    SpiderBossPart* leftLeg3 = piece(LEFT_LEG3);
    SpiderBossPart* rightLeg1 = piece(RIGHT_LEG1);
    SpiderBossPart* rightLeg2 = piece(RIGHT_LEG2);
    SpiderBossPart* rightLeg3 = piece(RIGHT_LEG3);
    SpiderBossPart* body = piece(BODY);
    SpiderBossPart* leftHand = piece(LEFT_HAND);
    SpiderBossPart* rightHand = piece(RIGHT_HAND);
    SpiderBossPart* head = piece(HEAD);

    // Legs and head hang on the body but the hands hang on the head, 6 + 1 + 2 = 9 joints, so a
    // head torn off takes its hands along.
    join("jointLeftLeg1", body, leftLeg1, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg2", body, leftLeg2, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg3", body, leftLeg3, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg1", body, rightLeg1, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg2", body, rightLeg2, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg3", body, rightLeg3, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", head, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", head, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);

    // This order is for drawing, legs first and head last; the list below puts the body first
    // instead.
    addToWorld({leftLeg1, leftLeg2, leftLeg3, rightLeg1, rightLeg2, rightLeg3, body, leftHand, rightHand, head});

    std::vector<BasicObject*> list = {body,     leftLeg1,  leftLeg2,  leftLeg3, rightLeg1,
                                      rightLeg2, rightLeg3, leftHand, rightHand, head};
    registerBodies(list);
    return list;
}

// The group is left after the base kill. As make constructs ten new pieces each time and reuses
// none, dead ones would otherwise pile up in the group.
void SpiderBossPart::kill() {
    CreaturePart::kill();
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->objectsGroup.remove(this);
}
