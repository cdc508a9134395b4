/*
 * Builds the wolf boss's ragdoll from seven new pieces. make creates and builds them, joins them
 * in pairs, adds them to the world in drawing order, registers the bodies and sets their health
 * last. The pieces share one x, y and facing, and are told apart by the variety code and the names
 * in the constructor's table.
 */
#include "game/objects/WolfBossPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

#include <memory>

// Each row ties a piece code to its part name, so a new piece needs a constant, a row here and a
// piece call in make.
WolfBossPart::WolfBossPart()
    : CreaturePart(Kind::ENEMY_WOLF_BOSS_PART, ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL, Art::WOLF_BOSS_PARTS,
                   {{BODY, "body", int32_t(BODY), false},
                    {HEAD, "head", int32_t(HEAD), false},
                    {RIGHT_LEG, "rightLeg", int32_t(RIGHT_LEG), false},
                    {LEFT_LEG, "leftLeg", int32_t(LEFT_LEG), false},
                    {LEFT_HAND1, "leftHand1", int32_t(LEFT_HAND1), false},
                    {LEFT_HAND2, "leftHand2", int32_t(LEFT_HAND2), false},
                    {RIGHT_HAND, "rightHand", int32_t(RIGHT_HAND), false}},
                   Tear::BLEEDS, true) {
    InstanceCount::constructed("WolfBossPart");
}

std::string WolfBossPart::getStat() {
    return InstanceCount::getStat("WolfBossPart");
}

std::vector<BasicObject*> WolfBossPart::make(double x, double y, int32_t facing) {
    auto piece = [&](uint32_t code) {
        Universe* u = G::universe;
        WolfBossPart* p = nullptr;
        if (u) {
            // The group takes the unique_ptr, so p is a plain pointer from here on; without a
            // world, own takes it instead.
            p = u->objectsGroup.add(std::make_unique<WolfBossPart>());
            u->objectsGroup.remove(p); // added back below in drawing order
        } else {
            p = own<WolfBossPart>(nullptr, std::make_unique<WolfBossPart>());
        }
        p->variety = code;
        p->build(x, y, facing);
        return p;
    };
    WolfBossPart* body = piece(BODY);
    WolfBossPart* leftHand1 = piece(LEFT_HAND1);
    WolfBossPart* leftHand2 = piece(LEFT_HAND2);
    WolfBossPart* rightHand = piece(RIGHT_HAND);
    WolfBossPart* leftLeg = piece(LEFT_LEG);
    WolfBossPart* rightLeg = piece(RIGHT_LEG);
    WolfBossPart* head = piece(HEAD);

    // Each joint needs two built pieces, so these calls follow the piece calls. Five joints attach
    // to the body; leftHand2 hangs from leftHand1, so a tear at the shoulder frees the two
    // together.
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand1, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand2", leftHand1, leftHand2, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    addToWorld({rightHand, rightLeg, body, head, leftLeg, leftHand1, leftHand2});

    // Callers get this order, body first, which differs from the drawing order above.
    const std::vector<BasicObject*> list = {body, rightHand, rightLeg, head, leftHand1, leftHand2, leftLeg};
    registerBodies(list);
    for (BasicObject* p : list)
        p->health = PIECE_HEALTH;
    return list;
}
