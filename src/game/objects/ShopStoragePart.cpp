/*
 * Builds one door of the cabinet from the cabinet's own model. The side given to make selects the
 * model part, which supplies the shape, the offset from the cabinet and the angle, and it also
 * selects the mirroring of the picture.
 */
#include "game/objects/ShopStoragePart.h"

#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorModelPart.h"

ShopStoragePart::ShopStoragePart() {
    InstanceCount::constructed("ShopStoragePart");
    tag = int32_t(Kind::SHOP_STORAGE_DOOR);
    layer = Universe::LAYER_OBJECTS;
    addAnimFromCache(Art::SHOP_STORAGE_DOOR, "def", true);
}

ShopStoragePart::~ShopStoragePart() = default;

std::string ShopStoragePart::getStat() {
    return InstanceCount::getStat("ShopStoragePart");
}

ShopStoragePart* ShopStoragePart::make(uint32_t side, double x, double y) {
    Universe* u = G::universe;
    ShopStoragePart* d =
        takeOrMake<ShopStoragePart>(u ? &u->objectsGroup : nullptr, int32_t(Kind::SHOP_STORAGE_DOOR));
    // Set before create, which reads it to choose the door.
    d->variety = side;
    d->setPosition(x, y);
    d->create();
    return d;
}

void ShopStoragePart::create() {
    setModel(ModelCollection::SHOP_STORAGE);
    const char* alias = variety == RIGHT ? "rightDoor" : "leftDoor";
    const VorPoint unmirrored(1, 1);
    setShapes(makeShapesFrom({alias}, &unmirrored));
    if (VorModelPart* part = model()->getBody(alias)) {
        // The position passed in is the cabinet's and becomes the door's: a cabinet at x = 100
        // with a part at -12 puts the door at 88. Another create therefore needs the cabinet's
        // position set again first.
        setPosition(x + part->x(), y + part->y());
        angle = part->angle;
    }
    // Written for both sides, because a pooled door may last have served the other one.
    scale.x = variety == RIGHT ? -1 : 1;
    setCanMove(true);
    // The two leaves meet edge to edge when shut: they never push each other.
    setGroupIndex(-int(Kind::SHOP_STORAGE_DOOR));
    BasicObject::create();
}
