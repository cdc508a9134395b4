/*
 * Builds the debris of a burst wagon from four named bodies of one ragdoll model. makePieces
 * drives the work: it asks the caller's getPart for each piece, dresses and places it through
 * makeFromPart, links the four with three joints, and only then adds them to the objects group and
 * the body registry.
 */
#include "game/objects/BasicWagonPart.h"

#include "game/controllers/BodyController.h"
#include "game/controllers/JointController.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Universe.h"

BasicWagonPart::BasicWagonPart(int32_t partTag, const std::string& ragdoll, const std::string& art)
    : _ragdoll(ragdoll), _art(art) {
    tag = partTag;
    layer = Universe::LAYER_OBJECTS;
}

void BasicWagonPart::takeOut(BasicWagonPart* piece) {
    if (Universe* u = G::universe) u->objectsGroup.remove(piece);
}

// Frame, alpha and lifetime are set on every call, so a piece used before starts fresh. The
// variety must already be set, as it picks the frame, and the model must be in place before the
// base call looks for alias.
VorBody* BasicWagonPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                      int32_t t) {
    // A piece that comes through here again already holds the animation, so it is added once.
    if (_animations.find("def") == _animations.end()) addAnimFromCache(_art, "def", true);
    switchAnimation("def");
    smoothing = G::smoothing;
    gotoAndStop(variety);
    setAlpha(1);
    _lifeTime = LIFE_TIME;
    setModel(_ragdoll);
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
}

std::vector<BasicWagonPart*> BasicWagonPart::makePieces(const std::function<BasicWagonPart*(uint32_t)>& getPart,
                                                        double x, double y, double angle, int32_t scaleX) {
    struct Piece {
        uint32_t variety;
        const char* body;
    };
    static const Piece PIECES[4] = {
        {BACK_PART, "backPart"}, {FRONT_PART, "frontPart"}, {WHEEL, "wheelBack"}, {WHEEL, "wheelFront"}};
    std::vector<BasicWagonPart*> pieces;
    for (const Piece& p : PIECES) {
        BasicWagonPart* piece = getPart(p.variety);
        piece->makeFromPart(p.body, x, y, angle, scaleX);
        pieces.push_back(piece);
    }
    struct Link {
        const char* joint;
        size_t a, b;
    };
    // Indices into pieces: the two halves are tied to each other, and each wheel hangs on its own
    // half, 2 on 0 and 3 on 1. Reordering PIECES would break these pairs.
    static const Link LINKS[3] = {{"jointCenter", 0, 1}, {"jointBack", 0, 2}, {"jointFront", 1, 3}};
    Universe* u = G::universe;
    BasicWagonPart* first = pieces.front();
    for (const Link& l : LINKS) {
        VorJoint* j = first->makeJointFromPart(l.joint, pieces[l.a], pieces[l.b], x, y, angle, scaleX);
        if (u && u->joints && j) u->joints->add(j, STRENGTH_OF_JOINT);
    }
    for (BasicWagonPart* p : pieces) {
        if (u) u->objectsGroup.add(p);
        if (u && u->bodies) u->bodies->add(p);
    }
    return pieces;
}
