/*
 * Supplies the cart's debris pieces, while the base class's makePieces does the building and calls
 * back to getPart for each piece it needs.
 */
#include "game/objects/CartPart.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

CartPart::CartPart() : BasicWagonPart(int32_t(Kind::CART_PART), ModelCollection::CART_RAGDOLL, Art::CART_PARTS) {
    InstanceCount::constructed("CartPart");
}

std::string CartPart::getStat() {
    return InstanceCount::getStat("CartPart");
}

CartPart* CartPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    CartPart* p = takeOrMake<CartPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::CART_PART));
    // Once out of the group, the piece cannot be found again by the next search.
    takeOut(p);
    p->variety = v;
    return p;
}

std::vector<CartPart*> CartPart::make(double px, double py, double a, int32_t scaleX) {
    std::vector<CartPart*> out;
    // The cast below holds because getPart supplies the pieces.
    for (BasicWagonPart* p : makePieces([](uint32_t v) { return getPart(v); }, px, py, a, scaleX))
        out.push_back(static_cast<CartPart*>(p));
    return out;
}
