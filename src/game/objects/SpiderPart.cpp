/*
 * Builds a spider's ragdoll from pooled pieces, the colour deciding whether it has two claws or a
 * gun. Each piece is fetched by code and colour and laid out, then tied to the body, which is one
 * end of each joint. After that the pieces enter the world in drawing order and the body registry
 * in the returned order.
 */
#include "game/objects/SpiderPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

// Unlike the boss's, the frames here do not follow the piece codes: the body has code 2 but 3 in
// its row, the gun code 9 but 10.
SpiderPart::SpiderPart()
    : CreaturePart(Kind::ENEMY_SPIDER_PART, ModelCollection::ENEMY_SPIDER_RAGDOLL, Art::SPIDER_PARTS,
                   {{BODY, "body", 3, true},
                    {FRONT_HAND, "frontHand", 6, false},
                    {BACK_HAND, "backHand", 9, false},
                    {FRONT_LEG, "frontLeg", 1, false},
                    {BACK_LEG, "backLeg", 2, false},
                    {FRONT_LEG_BG, "frontLegBg", 7, false},
                    {BACK_LEG_BG, "backLegBg", 8, false},
                    {GUN, "gun", 10, false}},
                   Tear::BLEEDS, true) {
    // The name must match the one getStat asks for, or the count would be looked up under another
    // key.
    InstanceCount::constructed("SpriderPart");
}

std::string SpiderPart::getStat() {
    return InstanceCount::getStat("SpriderPart");
}

SpiderPart* SpiderPart::getPart(uint32_t code, uint32_t colour) {
    return takePart<SpiderPart>(Kind::ENEMY_SPIDER_PART, code, colour);
}

std::vector<BasicObject*> SpiderPart::make(uint32_t colour, double x, double y, int32_t facing) {
    auto piece = [&](uint32_t code) {
        SpiderPart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    // Colours 0 and 1 get claws, 2 and above the gun. Pieces the colour lacks stay null, so later
    // uses must test shooter first.
    const bool shooter = colour >= COLOR_SHOOTER;
    SpiderPart* body = piece(BODY);
    SpiderPart* frontHand = shooter ? nullptr : piece(FRONT_HAND);
    SpiderPart* backHand = shooter ? nullptr : piece(BACK_HAND);
    SpiderPart* gun = shooter ? piece(GUN) : nullptr;
    SpiderPart* frontLeg = piece(FRONT_LEG);
    SpiderPart* backLeg = piece(BACK_LEG);
    SpiderPart* frontLegBg = piece(FRONT_LEG_BG);
    SpiderPart* backLegBg = piece(BACK_LEG_BG);

    if (shooter) {
        join("jointGun", body, gun, x, y, facing, STRENGTH_OF_JOINT, false, false); // never comes off
    } else {
        join("jointFrontHand", body, frontHand, x, y, facing, STRENGTH_OF_JOINT);
        join("jointBackHand", body, backHand, x, y, facing, STRENGTH_OF_JOINT);
    }
    join("jointFrontLeg", body, frontLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointBackLeg", body, backLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointFrontLegBg", body, frontLegBg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointBackLegBg", body, backLegBg, x, y, facing, STRENGTH_OF_JOINT);

    // The list has seven places for either kind: a shooter has null in the back hand's place and
    // the gun in the front hand's.
    addToWorld({frontLegBg, backLegBg, backHand, body, shooter ? gun : frontHand, frontLeg, backLeg});

    // This list holds no nulls: five shared pieces plus the gun make six, plus two claws seven.
    std::vector<BasicObject*> list = {body, frontLegBg, backLegBg, frontLeg, backLeg};
    if (shooter)
        list.push_back(gun);
    else {
        list.push_back(backHand);
        list.push_back(frontHand);
    }
    registerBodies(list);
    return list;
}
