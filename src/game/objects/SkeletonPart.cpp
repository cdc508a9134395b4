/*
 * Assembles a skeleton's ragdoll from pooled pieces. The full build takes the pieces that the
 * helmet, shield and head-shot flags call for, joins them while they stand in the pose of the
 * model, and only then adds them to the world and registers the loose bodies. Missing pieces
 * travel through these steps as null pointers. The sword is settled by chance, either as one more
 * piece or as a weapon pick-up that is kept apart from the body lists.
 */
#include "game/objects/SkeletonPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorMath.h"

// Each row ties a piece code to its name in the model and to its picture frame, which here is the
// same number.
SkeletonPart::SkeletonPart()
    : CreaturePart(Kind::ENEMY_SKELETON_PART, ModelCollection::ENEMY_SKELETON_RAGDOLL, Art::SKELETON_PARTS,
                   {{HEAD, "head", HEAD, false},
                    {BODY, "body", BODY, false},
                    {RIGHT_LEG, "rightLeg", RIGHT_LEG, false},
                    {LEFT_LEG, "leftLeg", LEFT_LEG, false},
                    {LEFT_HAND, "leftHand", LEFT_HAND, false},
                    {RIGHT_HAND, "rightHand", RIGHT_HAND, false},
                    {HELMET, "helmet", HELMET, false},
                    {SHEILD, "sheild", SHEILD, false},
                    {WEAPON, "weapon", WEAPON, false}},
                   Tear::HEAD_HOPS) {
    InstanceCount::constructed("SkeletonPart");
}

std::string SkeletonPart::getStat() {
    return InstanceCount::getStat("SkeletonPart");
}

SkeletonPart* SkeletonPart::getPart(uint32_t code) {
    return takePart<SkeletonPart>(Kind::ENEMY_SKELETON_PART, code, 0);
}

SkeletonPart* SkeletonPart::makeSingle(uint32_t code, double x, double y, int32_t facing) {
    SkeletonPart* p = getPart(code);
    p->build(x, y, facing);
    addToWorld({p});
    return p;
}

std::vector<BasicObject*> SkeletonPart::make(double x, double y, int32_t facing, bool helmet, bool sheild,
                                             bool headShot) {
    // Takes a piece and builds it at the ragdoll's own origin and facing, so that all of them line
    // up for the joints below.
    auto piece = [&](uint32_t code) {
        SkeletonPart* p = getPart(code);
        p->build(x, y, facing);
        return p;
    };
    SkeletonPart* helm = helmet ? piece(HELMET) : nullptr;
    SkeletonPart* shield = sheild ? piece(SHEILD) : nullptr;
    SkeletonPart* head = nullptr;
    // After a head shot no head piece is made; the burst is placed where the model would have put
    // the head.
    if (!headShot)
        head = piece(HEAD);
    else
        headShotBurst(partPoint(ModelCollection::ENEMY_SKELETON_RAGDOLL, "head", x, y, facing), true);
    SkeletonPart* body = piece(BODY);
    SkeletonPart* rightHand = sheild ? nullptr : piece(RIGHT_HAND); // the shield takes its place
    SkeletonPart* leftHand = piece(LEFT_HAND);
    SkeletonPart* rightLeg = piece(RIGHT_LEG);
    SkeletonPart* leftLeg = piece(LEFT_LEG);
    SkeletonPart* sword = nullptr;
    ThingWeapon* pickUp = nullptr;
    // Draws 0 to 69 leave a sword piece, which gets no joint and falls freely; 70 to 100 leave a
    // pick-up.
    if (VorMath::randomRangeInt(0, 100) < SWORD_PIECE_CHANCE) {
        sword = piece(WEAPON);
    } else {
        pickUp = ThingWeapon::make(ShopData::WEAPON_SWORD, x, y, 0, VorPoint(0, 0));
        if (pickUp) pickUp->scale.x = facing < 0 ? -1 : 1;
    }

    // A helmet without a head (a head shot through the helmet) hangs from the ground where
    // the joint stands until it tears.
    if (helm) join("jointHelmet", head, helm, x, y, facing, STRENGTH_OF_ARMOR, head == nullptr);
    // The shield, the head and the right hand can be null in these calls. Only the helmet is
    // tested before its join, because there a null head has a meaning of its own: hang from the
    // ground.
    join("jointSheild", shield, body, x, y, facing, STRENGTH_OF_ARMOR);
    join("jointHead", body, head, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);

    addToWorld({rightHand, body, shield, rightLeg, leftLeg, head, helm, sword, leftHand});

    // The order of this list is part of what make promises, with the body always first; optional
    // pieces are left out instead of being kept as nulls.
    std::vector<BasicObject*> list = {body};
    if (head) list.push_back(head);
    for (BasicObject* p : {leftHand, rightLeg, leftLeg})
        list.push_back(p);
    for (BasicObject* p : {static_cast<BasicObject*>(rightHand), static_cast<BasicObject*>(helm),
                           static_cast<BasicObject*>(shield)})
        if (p) list.push_back(p);
    // Registered before the pick-up is appended, so the pick-up reaches the caller but is not
    // counted among the ragdoll's loose bodies.
    registerBodies(list);
    if (pickUp) list.push_back(pickUp);
    return list;
}
