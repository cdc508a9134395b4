/*
 * Describes the barnacle's seven ragdoll pieces to CreaturePart and assembles them. make() takes
 * each piece from getPart() and builds it, then joins them, adds them to the world and registers
 * them as one group. The joints come after the building because each needs its pieces in place.
 */
#include "game/objects/BarnaclePart.h"

#include "game/core/Art.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/helpers/InstanceCount.h"

BarnaclePart::BarnaclePart()
    : CreaturePart(Kind::ENEMY_BARNACLE_PART, ModelCollection::ENEMY_BARNACLE_RAGDOLL, Art::BARNACLE_PARTS,
                   {{BODY, "body", BODY, false},
                    {LEFT_PIPE, "leftPipe", LEFT_PIPE, false},
                    {RIGHT_PIPE, "rightPipe", RIGHT_PIPE, false},
                    {LEFT_PIN1, "leftPin1", LEFT_PIN1, false},
                    {LEFT_PIN2, "leftPin2", LEFT_PIN2, false},
                    {RIGHT_PIN2, "rightPin2", RIGHT_PIN2, false},
                    {RIGHT_PIN1, "rightPin1", RIGHT_PIN1, false}},
                   Tear::BLEEDS) {
    _extraLife = 100;
    InstanceCount::constructed("BarnaclePart");
}

std::string BarnaclePart::getStat() {
    return InstanceCount::getStat("BarnaclePart");
}

BarnaclePart* BarnaclePart::getPart(uint32_t code) {
    return takePart<BarnaclePart>(Kind::ENEMY_BARNACLE_PART, code, 0);
}

std::vector<BasicObject*> BarnaclePart::make(double x, double y) {
    auto piece = [&](uint32_t code) {
        BarnaclePart* p = getPart(code);
        // The last argument is the side, fixed at 1 here and in the joints below, so pieces and
        // joints agree.
        p->build(x, y, 1);
        return p;
    };
    BarnaclePart* body = piece(BODY);
    BarnaclePart* leftPipe = piece(LEFT_PIPE);
    BarnaclePart* rightPipe = piece(RIGHT_PIPE);
    BarnaclePart* leftPin1 = piece(LEFT_PIN1);
    BarnaclePart* leftPin2 = piece(LEFT_PIN2);
    BarnaclePart* rightPin1 = piece(RIGHT_PIN1);
    BarnaclePart* rightPin2 = piece(RIGHT_PIN2);

    // A null first piece ties the joint to the place itself instead of another piece. The left
    // pipe has such a joint and none to the body, so it stays hanging when the body tears loose.
    join("jointBody", nullptr, body, x, y, 1, STRENGTH_OF_BODY, true);
    join("jointLeftPipe", nullptr, leftPipe, x, y, 1, STRENGTH_OF_JOINT, true);
    join("jointBodyPipe", body, rightPipe, x, y, 1, STRENGTH_OF_JOINT);
    join("jointLeftPin1", body, leftPin1, x, y, 1, STRENGTH_OF_JOINT);
    join("jointLeftPin2", body, leftPin2, x, y, 1, STRENGTH_OF_JOINT);
    join("jointRightPin2", body, rightPin2, x, y, 1, STRENGTH_OF_JOINT);
    join("jointRightPin1", body, rightPin1, x, y, 1, STRENGTH_OF_JOINT);

    // This order differs from the returned one: the right pipe goes in last here but stands third
    // in the list below, which callers rely on by position.
    addToWorld({leftPipe, body, leftPin1, rightPin1, leftPin2, rightPin2, rightPipe});

    std::vector<BasicObject*> list = {leftPipe, body, rightPipe, leftPin1, rightPin1, leftPin2, rightPin2};
    registerBodies(list);
    return list;
}
