/*
 * Sets up the small crate's size, health and push factors for the shared box code, and supplies
 * its debris when that code asks for it.
 */
#include "game/objects/BoxSmall.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/objects/BoxSmallPart.h"

int32_t BoxSmall::_count = 0;

BoxSmall::BoxSmall() {
    ++_count;
    tag = int32_t(Kind::BOX_SMALL);
    distanceForAttack = 120;
    _size = 26;
    _fullHealth = HEALTH;
    _bulletPush = 0.03;
    _bulletKill = 0.03;
    _blowKill = 1;
    addAnimFromCache(Art::BOX_SMALL, "def", true);
}

std::string BoxSmall::getStat() {
    return std::to_string(_count) + " - SmallBox";
}

BoxSmall* BoxSmall::make(double x, double y, double angle) {
    Universe* u = G::universe;
    BoxSmall* b = takeOrMake<BoxSmall>(u ? &u->objectsGroup : nullptr, int32_t(Kind::BOX_SMALL));
    // A reused crate still has its former angle and place, so both are replaced before create
    // runs.
    b->angle = angle;
    b->setPosition(x, y);
    b->create();
    return b;
}

// A vector of derived pointers does not convert by itself, so the pointers are copied, in order:
// the centre stays at index 2 for pushedPiece.
std::vector<BasicPart*> BoxSmall::makeDebris() {
    std::vector<BoxSmallPart*> pieces = BoxSmallPart::make(x, y, angle);
    return std::vector<BasicPart*>(pieces.begin(), pieces.end());
}
