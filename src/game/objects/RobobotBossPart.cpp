/*
 * Builds the wreck as a tree of eleven pieces with the body at its centre, and gives the pieces
 * their own reaction to a torn joint and to being killed. Control runs from make through getPart,
 * which creates each piece outside the objects group, to build, join, addToWorld and
 * registerBodies, in that order. Health is assigned at the very end. Later, jointDies queues
 * sparks on the piece's task manager, and kill undoes the group membership that make gave.
 */
#include "game/objects/RobobotBossPart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

#include <memory>

RobobotBossPart::RobobotBossPart()
    : CreaturePart(Kind::EMEMY_ROBOBOT_BOSS_PART, ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL, Art::ROBOBOT_BOSS_PARTS,
                   {{HEAD, "head", int32_t(HEAD), false},
                    {BODY, "body", int32_t(BODY), false},
                    {BOTTOM, "bottom", int32_t(BOTTOM), false},
                    {LEFT_LEG, "leftLeg", int32_t(LEFT_LEG), false},
                    {LEFT_FOOT, "leftFoot", int32_t(LEFT_FOOT), false},
                    {RIGHT_LEG, "rightLeg", int32_t(RIGHT_LEG), false},
                    {RIGHT_FOOT, "rightFoot", int32_t(RIGHT_FOOT), false},
                    {LEFT_HAND, "leftHand", int32_t(LEFT_HAND), false},
                    {LEFT_BRUSH, "leftBrush", int32_t(LEFT_BRUSH), false},
                    {RIGHT_HAND, "rightHand", int32_t(RIGHT_HAND), false},
                    {RIGHT_BRUSH, "rightBrush", int32_t(RIGHT_BRUSH), false}},
                   Tear::HEAD_HOPS) {
    InstanceCount::constructed("RobobotBossPart");
    // Assigned after the base constructor has run, so this value replaces any group chosen there.
    group = Kind::GROUP_ENEMY_PART;
}

std::string RobobotBossPart::getStat() {
    return InstanceCount::getStat("RobobotBossPart");
}

RobobotBossPart* RobobotBossPart::getPart(uint32_t variety) {
    Universe* u = G::universe;
    RobobotBossPart* p = nullptr;
    if (u) {
        // With a universe the group takes the new object first and then lets it go; p is still
        // used afterwards, so remove must only unlink the piece and not destroy it. Without a
        // universe there is no group to enter, and own gets a null one.
        p = u->objectsGroup.add(std::make_unique<RobobotBossPart>());
        u->objectsGroup.remove(p); // make adds it back in drawing order
    } else {
        p = own<RobobotBossPart>(nullptr, std::make_unique<RobobotBossPart>());
    }
    // build takes no piece code, so the variety has to be in place before make calls it.
    p->variety = variety;
    return p;
}

std::vector<BasicObject*> RobobotBossPart::make(double x, double y, int32_t facing,
                                                const std::vector<BasicObject*>* unused) {
    (void)unused;
    auto piece = [&](uint32_t variety) {
        RobobotBossPart* p = getPart(variety);
        p->build(x, y, facing);
        return p;
    };
    RobobotBossPart* bottom = piece(BOTTOM);
    RobobotBossPart* body = piece(BODY);
    RobobotBossPart* leftHand = piece(LEFT_HAND);
    RobobotBossPart* leftBrush = piece(LEFT_BRUSH);
    RobobotBossPart* rightHand = piece(RIGHT_HAND);
    RobobotBossPart* rightBrush = piece(RIGHT_BRUSH);
    RobobotBossPart* leftLeg = piece(LEFT_LEG);
    RobobotBossPart* leftFoot = piece(LEFT_FOOT);
    RobobotBossPart* rightLeg = piece(RIGHT_LEG);
    RobobotBossPart* rightFoot = piece(RIGHT_FOOT);
    RobobotBossPart* head = piece(HEAD);

    // The legs hang on the body, not on the bottom.
    join("jointHead", head, body, x, y, facing, STRENGTH_OF_JOINT);
    join("jointBottom", body, bottom, x, y, facing, STRENGTH_OF_JOINT);
    // Each arm is a chain from body to hand to brush. If jointLeftHand tears, the left hand and
    // left brush still hang together on jointLeftBrush and fall as one; the legs and feet work the
    // same way.
    join("jointLeftHand", body, leftHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftBrush", leftHand, leftBrush, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightHand", body, rightHand, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightBrush", rightHand, rightBrush, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightLeg", body, rightLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointRightFoot", rightLeg, rightFoot, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftLeg", body, leftLeg, x, y, facing, STRENGTH_OF_JOINT);
    join("jointLeftFoot", leftLeg, leftFoot, x, y, facing, STRENGTH_OF_JOINT);

    // This is the drawing order, which is separate from the order of the returned list below;
    // changing one does not call for changing the other.
    addToWorld({rightHand, rightBrush, rightFoot, rightLeg, bottom, body, head, leftFoot, leftLeg, leftHand,
                leftBrush});

    std::vector<BasicObject*> list = {body,     rightHand, rightBrush, head,      leftHand, leftBrush,
                                      leftLeg, leftFoot,  rightLeg,   rightFoot, bottom};
    registerBodies(list);
    // Done after build and registerBodies, so the wreck's own value stands whatever health those
    // steps left behind.
    for (BasicObject* p : list)
        p->health = HEALTH;
    return list;
}

void RobobotBossPart::jointDies(VorJoint* joint) {
    (void)joint;
    // The loop only queues work: spark, pause, spark, pause. The second spark therefore comes 0.08
    // s after the first. Each task reads x and y when it runs, not when it is queued, so the
    // sparks follow a piece that is already falling. The base jointDies is not called, which makes
    // this the piece's whole reaction.
    for (int32_t i = 0; i < SPARKS; ++i) {
        _tm->addInstantTask([this] {
            const char* kind = VorMath::randomRangeInt(0, 1) == 0 ? EffectSpark::ORANGE : EffectSpark::YELLOW;
            VorPoint v(VorMath::randomRangeNumber(-5, 5), VorMath::randomRangeNumber(-5, -1));
            EffectSpark::make(kind, x, y, 0, 1, &v);
        });
        _tm->addPause(SPARK_PAUSE);
    }
    // Played directly rather than queued, so the sound does not wait for the sparks and their
    // pauses.
    if (VorG::sound) VorG::sound->play(Media::getElectroShock(), this);
}

void RobobotBossPart::kill() {
    // The piece's own universe is preferred, with the global one as the fallback; if both are
    // null, only the base kill runs.
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->objectsGroup.remove(this);
    CreaturePart::kill();
}
