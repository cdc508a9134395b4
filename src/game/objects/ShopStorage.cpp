/*
 * Runs a shop delivery as a short queue of timed steps. A call to action places the goods of the
 * overlay's basket at once, then queues the opening, the closing and the end, and ignores further
 * calls until that end. The doors are separate bodies on motorised hinges, which drive turns in
 * opposite senses. The lamp is a sprite owned here but shown through a layer of the universe, so
 * it has to be taken out of that layer before the cabinet goes.
 */
#include "game/objects/ShopStorage.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/objects/ShopStoragePart.h"
#include "game/objects/ThingAmmo.h"
#include "game/objects/ThingStuff.h"
#include "game/objects/ThingWeapon.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"
#include "vorrel/physics/VorJoint.h"

#include <cmath>

ShopStorage::ShopStorage() {
    InstanceCount::constructed("ShopStorage");
    tag = int32_t(Kind::SHOP_STORAGE);
    layer = Universe::LAYER_FRONT_EFFECTS;
    addAnimFromCache(Art::SHOP_STORAGE, "def", true);
    _tm = std::make_unique<VorTaskManager>();
    _sFlasher = std::make_unique<VorSprite>();
    _sFlasher->addAnimFromCache(Art::FLASHER_LAMP1, "def", true);
    _sFlasher->visible = false;
    _sFlasher->stop();
}

ShopStorage::~ShopStorage() = default;

std::string ShopStorage::getStat() {
    return InstanceCount::getStat("ShopStorage");
}

bool ShopStorage::canDeliver(uint32_t kind) {
    return (kind >= ShopData::WEAPON_SWORD && kind <= ShopData::WEAPON_RPG7) || kind == ShopData::WEAPON_SHOTGUN ||
           kind == ShopData::WEAPON_MACHINE_GUN || (kind >= ShopData::AMMO_WALTHER_P99 && kind <= ShopData::AMMO_RPG7) ||
           kind == ShopData::AMMO_SHOTGUN || kind == ShopData::AMMO_MACHINE_GUN || kind == ShopData::AIDKIT ||
           kind == ShopData::ARMOR;
}

ShopStorage* ShopStorage::make(double x, double y) {
    Universe* u = G::universe;
    ShopStorage* s = takeOrMake<ShopStorage>(u ? &u->frontEffectsGroup : nullptr, int32_t(Kind::SHOP_STORAGE));
    s->setPosition(x, y);
    s->create();
    return s;
}

void ShopStorage::create() {
    setModel(ModelCollection::SHOP_STORAGE);
    const VorPoint unmirrored(1, 1);
    // Only the two side walls become solid on the cabinet itself; the doors bring their own
    // shapes, so opening them leaves a way out for the goods.
    setShapes(makeShapesFrom({"leftWall", "rightWall"}, &unmirrored));
    setCanMove(false);
    angle = 0;
    BasicObject::create();
    // Both doors have to exist before the hinges, since each hinge ties the cabinet to one of
    // them.
    _leftDoor = ShopStoragePart::make(ShopStoragePart::LEFT, x, y);
    _rightDoor = ShopStoragePart::make(ShopStoragePart::RIGHT, x, y);
    // Not in the joint registry: force never breaks the hinges.
    _leftJoint = makeJointFromPart("leftJoint", this, _leftDoor, x, y, 0, 1);
    _rightJoint = makeJointFromPart("rightJoint", this, _rightDoor, x, y, 0, 1);
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
    _sFlasher->setPosition(x, y);
    _isActivated = false;
    _callback = nullptr;
    _tm->clear();
}

// A delivery cut short here never reports its end: the callback is dropped without being called,
// and the queued steps, which hold a pointer to this cabinet, are cleared with it.
void ShopStorage::kill() {
    lampOff();
    _leftDoor = _rightDoor = nullptr;
    _leftJoint = _rightJoint = nullptr;
    _tm->clear();
    _callback = nullptr;
    _isActivated = false;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

void ShopStorage::action(Callback callback) {
    // A call during a delivery is dropped whole, so its callback is never run either.
    if (_isActivated || !exists) return;
    IShopOverlay* shop = IShopOverlay::instance();
    const std::vector<uint32_t> basket = shop ? shop->basketContents() : std::vector<uint32_t>{};
    const VorPoint still(0, 0);
    for (uint32_t kind : basket) {
        // Scatters the goods up to 10 units each way on whole coordinates: with x = 200.5 and a
        // draw of -7, 193.5 becomes 193.
        const double px = std::trunc(x + VorMath::randomRangeInt(-10, 10));
        const double py = std::trunc(y + VorMath::randomRangeInt(-10, 10));
        const double a = VorMath::randomRangeInt(-180, 180);
        // The order of the tests matters. Aid kits and armour also pass canDeliver, so they are
        // taken out first; ammunition is then told from weapons by its higher codes. A kind that
        // fits none of these makes nothing.
        if (kind == ShopData::AIDKIT || kind == ShopData::ARMOR)
            ThingStuff::make(kind == ShopData::AIDKIT ? ThingStuff::AIDKIT : ThingStuff::ARMOR, px, py, a, still);
        else if (kind >= ShopData::AMMO_WALTHER_P99 && canDeliver(kind))
            ThingAmmo::make(kind, px, py, a, still);
        else if (canDeliver(kind))
            ThingWeapon::make(kind, px, py, a, still);
    }
    // With a delay of 2 the doors open at the start, begin to close after 1 second, and the
    // delivery ends 2 seconds later, at 3.
    _tm->addInstantTask([this] { open(); });
    _tm->addPause(1);
    _tm->addInstantTask([this] { close(); });
    _tm->addPause(delay);
    _tm->addInstantTask([this] { end(); });
    _callback = std::move(callback);
    _isActivated = true;
}

// Wakes the doors first, since a sleeping body is not moved by the simulation. The hinges mirror
// each other: opening sets 6 on the left and -6 on the right, closing -5 and 5.
void ShopStorage::drive(double leftSpeed) {
    if (_leftDoor) _leftDoor->wakeUp();
    if (_rightDoor) _rightDoor->wakeUp();
    if (_leftJoint) _leftJoint->setMotorSpeed(leftSpeed);
    if (_rightJoint) _rightJoint->setMotorSpeed(-leftSpeed);
}

void ShopStorage::open() {
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
    if (VorG::sound) VorG::sound->play(Media::ACTION_DROP_ITEMS, this);
    drive(OPEN_SPEED);
    lampOn();
}

void ShopStorage::close() {
    drive(-CLOSE_SPEED);
    lampOff();
}

// The callback is moved out and the state reset before it is called, so that it can start the next
// delivery through action. Resetting after the call would wipe the new callback and flag.
void ShopStorage::end() {
    Callback cb = std::move(_callback);
    _callback = nullptr;
    _isActivated = false;
    if (cb) cb();
}

void ShopStorage::lampOn() {
    // Keeps the lamp from being put in the layer twice; lampOff relies on the same flag.
    if (_lampShown) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->addToLayer(_sFlasher.get(), Universe::LAYER_FRONT_EFFECTS);
    _sFlasher->reset(x, y);
    _sFlasher->visible = true;
    _sFlasher->animSpeed = G::getAnimSpeed(0.5);
    _sFlasher->play();
    _lampShown = true;
}

// Does nothing when the lamp is dark, so kill can call it at any stage of a delivery, or with none
// running.
void ShopStorage::lampOff() {
    if (!_lampShown) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->removeFromLayer(_sFlasher.get(), Universe::LAYER_FRONT_EFFECTS);
    _sFlasher->visible = false;
    _sFlasher->stop();
    _lampShown = false;
}
