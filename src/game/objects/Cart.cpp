/*
 * Supplies what sets the cart apart from other wagons: its body model, wheel type, picture and
 * debris. Placing and reuse go through the base class helpers takeOrMake and place.
 */
#include "game/objects/Cart.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/CartPart.h"
#include "game/objects/TransportWheel.h"

Cart::Cart() : BasicWagon(ModelCollection::CART_BODY, TransportWheel::CART, 1) {
    InstanceCount::constructed("Cart");
    tag = int32_t(Kind::CART);
    addAnimFromCache(Art::CART, "def", true);
}

std::string Cart::getStat() {
    return InstanceCount::getStat("Cart");
}

Cart* Cart::make(double px, double py, double a, int32_t scaleX) {
    Universe* u = G::universe;
    Cart* w = takeOrMake<Cart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::CART));
    place(w, px, py, a, scaleX);
    return w;
}

std::vector<BasicPart*> Cart::makeDebris(double px, double py, double a, int32_t scaleX) {
    std::vector<CartPart*> pieces = CartPart::make(px, py, a, scaleX);
    // A vector of CartPart pointers does not convert to one of BasicPart pointers, so the pointers
    // are copied one by one.
    return std::vector<BasicPart*>(pieces.begin(), pieces.end());
}
