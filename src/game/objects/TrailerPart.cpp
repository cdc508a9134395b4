/*
 * Gives the shared wagon debris code its trailer model and pictures, and a way to get pieces;
 * makePieces() calls back into getPart() for each variety it needs.
 */
#include "game/objects/TrailerPart.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"

TrailerPart::TrailerPart() : BasicWagonPart(int32_t(Kind::TRAILER_PART), ModelCollection::TRAILER_RAGDOLL, Art::TRAILER_PARTS) {
    InstanceCount::constructed("TrailerPart");
}

std::string TrailerPart::getStat() {
    return InstanceCount::getStat("TrailerPart");
}

TrailerPart* TrailerPart::getPart(uint32_t v) {
    Universe* u = G::universe;
    TrailerPart* p = takeOrMake<TrailerPart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::TRAILER_PART));
    takeOut(p);
    p->variety = v;
    return p;
}

std::vector<TrailerPart*> TrailerPart::make(double px, double py, double a, int32_t scaleX) {
    std::vector<TrailerPart*> out;
    // The static cast below holds because the callback returns nothing but TrailerPart objects. A
    // callback handing out another kind would break it.
    for (BasicWagonPart* p : makePieces([](uint32_t v) { return getPart(v); }, px, py, a, scaleX))
        out.push_back(static_cast<TrailerPart*>(p));
    return out;
}
