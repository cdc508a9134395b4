/*
 * Sets up the big crate's size, health and push factors for the shared box code, and supplies its
 * debris when that code asks for it.
 */
#include "game/objects/BoxBig.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/objects/BoxBigPart.h"

// Raised only in the constructor, so a crate that is reused is not counted again.
int32_t BoxBig::_count = 0;

BoxBig::BoxBig() {
    ++_count;
    tag = int32_t(Kind::BOX_BIG);
    distanceForAttack = 65;
    _size = 38;
    _fullHealth = HEALTH;
    _bulletPush = 1.0 / PIXELS_PER_METRE;
    _bulletKill = 0.1;
    _blowKill = 3;
    addAnimFromCache(Art::BOX_BIG, "def", true);
}

std::string BoxBig::getStat() {
    return std::to_string(_count) + " - BigBox";
}

BoxBig* BoxBig::make(double x, double y, double angle) {
    Universe* u = G::universe;
    BoxBig* b = recycleIn<BoxBig>(u ? &u->objectsGroup : nullptr);
    b->angle = angle;
    b->setPosition(x, y);
    b->create();
    return b;
}

// The pointers are copied in order, which keeps the centre board at index 4, the one pushedPiece
// names.
std::vector<BasicPart*> BoxBig::makeDebris() {
    std::vector<BoxBigPart*> pieces = BoxBigPart::make(x, y, angle);
    return std::vector<BasicPart*>(pieces.begin(), pieces.end());
}
