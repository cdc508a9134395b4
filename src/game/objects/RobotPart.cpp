/*
 * Builds a robot's ragdoll in one of three colours and decides what becomes of its head and its
 * tool. In make, a head shot swaps the head piece for effects, and a random draw may swap the tool
 * piece for a weapon to pick up. The remaining pieces are joined, added to the world and
 * registered before the pick-up joins the returned list. When a joint tears later, jointDies adds
 * sparks and a sound to the base reaction.
 */
#include "game/objects/RobotPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectFlash.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

namespace {
const char* sparkColour() {
    return VorMath::randomRangeInt(0, 1) == 0 ? EffectSpark::YELLOW : EffectSpark::ORANGE;
}
} // namespace

// The base frames stand three apart to leave room for colours 0 to 2: a left hand has base 16, so
// PICK shows frame 17 and GUN frame 18. A fourth colour would run into the next piece's frames.
// The piece codes follow another order and are not frames.
RobotPart::RobotPart()
    : CreaturePart(Kind::ENEMY_ROBOT_PART, ModelCollection::ENEMY_ROBOT_RAGDOLL, Art::ROBOT_PARTS,
                   {{BODY, "body", 1, true},
                    {HEAD, "head", 4, true},
                    {RIGHT_LEG, "rightLeg", 7, true},
                    {LEFT_LEG, "leftLeg", 10, true},
                    {RIGHT_HAND, "rightHand", 13, true},
                    {LEFT_HAND, "leftHand", 16, true},
                    {WEAPON, "robotWeapon", 19, true}},
                   Tear::HEAD_HOPS) {
    InstanceCount::constructed("RobotPart");
}

std::string RobotPart::getStat() {
    return InstanceCount::getStat("RobotPart");
}

RobotPart* RobotPart::getPart(uint32_t code, uint32_t colour) {
    return takePart<RobotPart>(Kind::ENEMY_ROBOT_PART, code, colour);
}

std::vector<BasicObject*> RobotPart::make(uint32_t colour, double x, double y, int32_t facing, bool headShot,
                                          bool dropAllowed) {
    auto piece = [&](uint32_t code) {
        RobotPart* p = getPart(code, colour);
        p->build(x, y, facing);
        return p;
    };
    RobotPart* head = nullptr;
    if (!headShot) {
        head = piece(HEAD);
    } else {
        // No head is built in this branch, so its place is worked out from the model, using the
        // same position and facing as the other pieces.
        const VorPoint at = partPoint(ModelCollection::ENEMY_ROBOT_RAGDOLL, "head", x, y, facing);
        if (EffectFlash* f = EffectFlash::make(EffectFlash::YELLOW, at.x, at.y)) f->scale.setPoint(1.5, 1.5);
        for (int i = 0; i < 3; ++i) {
            VorPoint v(VorMath::randomRangeInt(-10, 10), VorMath::randomRangeInt(-5, -2));
            EffectSpark::make(sparkColour(), at.x + VorMath::randomRangeInt(-6, 6), at.y, 0, 1, &v);
        }
        // The sign mirrors the burst with the robot; a facing of 0 counts as 1.
        EffectExplosion::make(EffectExplosion::HEADSHOT2, at.x, at.y, 0, facing < 0 ? -1 : 1);
    }
    RobotPart* body = piece(BODY);
    RobotPart* rightHand = piece(RIGHT_HAND);
    RobotPart* leftHand = piece(LEFT_HAND);
    RobotPart* rightLeg = piece(RIGHT_LEG);
    RobotPart* leftLeg = piece(LEFT_LEG);
    RobotPart* tool = nullptr;
    ThingWeapon* pickUp = nullptr;
    // Only SPADE (0) and PICK (1) pass this test. For GUN neither a tool nor a pick-up is made,
    // and no random number is drawn.
    if (colour < GUN) {
        // Drawn whether or not the drop is allowed.
        const int32_t draw = VorMath::randomRangeInt(0, 100);
        // The comparison is strict: a draw of 70 keeps the loose tool, 71 drops the weapon.
        if (dropAllowed && draw > DROP_ABOVE) {
            pickUp = ThingWeapon::make(colour == SPADE ? ShopData::WEAPON_SPADE : ShopData::WEAPON_PICK, x, y,
                                       0, VorPoint(0, 0));
            if (pickUp) pickUp->scale.x = facing < 0 ? -1 : 1;
        }
        // This also covers a pick-up that was wanted but came back null, so a melee robot does not
        // lose its tool without a trace.
        if (!pickUp) tool = piece(WEAPON);
    }

    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    // head and tool may be null here and are passed on unfiltered. A pick-up is not among these
    // pieces.
    addToWorld({rightHand, rightLeg, leftLeg, head, body, tool, leftHand});

    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {rightHand, leftHand, rightLeg, leftLeg})
        list.push_back(p);
    if (tool) list.push_back(tool);
    // Registration sits between the two pushes on purpose: the tool must be in the list by now,
    // while the pick-up must not be, yet callers still receive it as the last entry.
    registerBodies(list);
    if (pickUp) list.push_back(pickUp);
    return list;
}

void RobotPart::jointDies(VorJoint* joint) {
    CreaturePart::jointDies(joint); // the head hops off
    sparkFountain(variety == HEAD ? HEAD_SPARKS : PIECE_SPARKS);
    if (VorG::sound) VorG::sound->play(Media::getElectroShock(), this);
}

void RobotPart::sparkFountain(int32_t sparks) {
    for (int32_t i = 0; i < sparks; ++i) {
        // Queued in turn, so a head's 4 sparks start 0.08 s apart and span 0.24 s from first to
        // last. Position and colour are settled when each task runs, so the fountain moves with
        // the piece.
        _tm->addInstantTask([this] {
            VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
            EffectSpark::make(sparkColour(), x, y, 0, 1, &v);
        });
        _tm->addPause(SPARK_PAUSE);
    }
}
