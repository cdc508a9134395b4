/*
 * Compares the lock's colour with the keys in the inventory bar and calls the success or the
 * failure alias. The colour is held by the animation on show: setVariety() selects it and action()
 * turns it into an item through keyOf(), so the key has to be read before the lock switches to
 * OFF. create() lists the lock with the object controller and places the marker; kill() and the
 * destructor remove it from the list.
 */
#include "game/objects/ButtonKey.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

ButtonKey::ButtonKey() : _marker(std::make_unique<VorSprite>()) {
    InstanceCount::constructed("ButtonKey");
    tag = int32_t(Kind::BUTTON_KEY);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::BUTTON_KEY_YELLOW, YELLOW, true);
    addAnimFromCache(Art::BUTTON_KEY_BLUE, BLUE);
    addAnimFromCache(Art::BUTTON_KEY_GREEN, GREEN);
    addAnimFromCache(Art::BUTTON_KEY_OFF, OFF);
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

ButtonKey::~ButtonKey() {
    if (Universe* u = G::universe)
        if (u->objects) u->objects->remove(this);
}

std::string ButtonKey::getStat() {
    return InstanceCount::getStat("ButtonKey");
}

uint32_t ButtonKey::keyOf(const std::string& animation) {
    if (animation == YELLOW) return InventoryItem::YELLOW_KEY;
    if (animation == BLUE) return InventoryItem::BLUE_KEY;
    if (animation == GREEN) return InventoryItem::GREEN_KEY;
    // OFF and unknown names end here, and action() takes 0 as having no matching key.
    return 0;
}

ButtonKey* ButtonKey::make(const std::string& colour, double px, double py) {
    Universe* u = G::universe;
    ButtonKey* k = takeOrMake<ButtonKey>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::BUTTON_KEY));
    k->setPosition(px, py);
    k->create();
    // The colour can follow create() because the marker stands at the same offset for all looks.
    k->setVariety(colour);
    return k;
}

void ButtonKey::create() {
    _isActivated = false;
    if (Universe* u = G::universe) u->objects->add(this);
    setCanMove(false);
    BasicObject::create();
    _marker->reset(x - 2, y - 32);
    _marker->visible = true;
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
}

void ButtonKey::setVariety(const std::string& colour) {
    // An unknown colour becomes yellow, which keeps variety within 1 to 3, the frames action()
    // relies on.
    const std::string look = colour == BLUE ? BLUE : colour == GREEN ? GREEN : YELLOW;
    variety = look == YELLOW ? 1 : look == BLUE ? 2 : 3;
    switchAnimation(look, true);
    animSpeed = G::getAnimSpeed(0.5);
    play();
}

void ButtonKey::update() {
    if (!_isActivated) _marker->update();
    BasicObject::update();
}

void ButtonKey::render() {
    BasicObject::render();
    if (!_isActivated && _marker->exists) _marker->render();
}

void ButtonKey::kill() {
    if (Universe* u = G::universe) u->objects->remove(this);
    _marker->stop();
    BasicObject::kill();
}

void ButtonKey::action(Callback callback) {
    if (_isActivated || !exists) return;
    Universe* u = G::universe;
    // Without a game interface there is no bar, and the attempt counts as a refusal.
    InventoryBar* bar = G::gameGui ? G::gameGui->inventoryBar : nullptr;
    const uint32_t key = keyOf(currentAnimationName());
    if (bar && key != 0 && bar->containsItem(key)) {
        bar->removeItem(key);
        if (VorG::sound) VorG::sound->play(Media::ACTION_BUTTON_KEY, this);
        // Opened before the success alias is called, so that its holders cannot open it twice.
        _isActivated = true;
        _marker->visible = false;
        if (u) u->objects->callAction(successAlias, {}, _alias);
        switchAnimation(OFF, true);
        // The dark look has one frame per variety, so an opened green lock, variety 3, stops on
        // frame 3.
        gotoAndStop(variety);
        // Reached only when the lock opens; a refusal leaves the callback uncalled.
        if (callback) callback();
        return;
    }
    if (VorG::sound) VorG::sound->play(Media::ACTION_NEED_KEY, this);
    if (u) u->objects->callAction(failureAlias, {}, _alias);
}
