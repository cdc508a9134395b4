/*
 * Supplies the shared wagon code with what is particular to a trailer: its body model, wheel look,
 * picture and debris. make() takes a free trailer or builds one and leaves the placing to place().
 */
#include "game/objects/Trailer.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/TrailerPart.h"
#include "game/objects/TransportWheel.h"

Trailer::Trailer() : BasicWagon(ModelCollection::TRAILER_BODY, TransportWheel::TRAILER, 2) {
    InstanceCount::constructed("Trailer");
    tag = int32_t(Kind::TRAILER);
    addAnimFromCache(Art::TRAILER_FRONT, "def", true);
}

std::string Trailer::getStat() {
    return InstanceCount::getStat("Trailer");
}

Trailer* Trailer::make(double px, double py, double a, int32_t scaleX) {
    Universe* u = G::universe;
    Trailer* w = takeOrMake<Trailer>(u ? &u->objectsGroup : nullptr, int32_t(Kind::TRAILER));
    place(w, px, py, a, scaleX);
    return w;
}

std::vector<BasicPart*> Trailer::makeDebris(double px, double py, double a, int32_t scaleX) {
    // A vector of TrailerPart pointers does not convert to one of BasicPart pointers, so the
    // pointers are copied one by one, in the same order.
    std::vector<TrailerPart*> pieces = TrailerPart::make(px, py, a, scaleX);
    return std::vector<BasicPart*>(pieces.begin(), pieces.end());
}
