/*
 * Sells a fixed list of goods through the shared shop overlay. setItems turns level records into
 * stock entries, action copies them into the overlay and takes the controls, and the overlay
 * answers later by two ways: a purchase callback that lowers the stock and calls the cabinet, and
 * a close event that gives the controls back. Both can outlive the terminal's time in the level,
 * so kill removes the event listener and drops the token that the callback checks.
 */
#include "game/objects/ShopTerminal.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Media.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/objects/Player.h"
#include "game/objects/ShopStorage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorSprite.h"

#include <algorithm>

ShopTerminal::ShopTerminal() {
    InstanceCount::constructed("ShopTerminal");
    tag = int32_t(Kind::SHOP_TERMINAL);
    layer = Universe::LAYER_BG_OBJECTS;
    addAnimFromCache(Art::SHOP_TERMINAL, "def", true);
    _marker = std::make_unique<VorSprite>();
    _marker->addAnimFromCache(Art::MARKER_USE, "def", true);
}

ShopTerminal::~ShopTerminal() {
    // The listener captures this terminal, so it must not stay on the static event after the
    // terminal is destroyed; kill has already removed it in a terminal that was killed.
    if (_closeListener) IShopOverlay::eventCloseShop().removeListener(_closeListener);
}

std::string ShopTerminal::getStat() {
    return InstanceCount::getStat("ShopTerminal");
}

ShopTerminal* ShopTerminal::make(double x, double y) {
    Universe* u = G::universe;
    ShopTerminal* t = takeOrMake<ShopTerminal>(u ? &u->bgObjectsGroup : nullptr, int32_t(Kind::SHOP_TERMINAL));
    t->setPosition(x, y);
    t->create();
    return t;
}

void ShopTerminal::setItems(const std::vector<std::optional<ItemRecord>>& records) {
    _items.clear();
    Universe* u = G::universe;
    auto* hero = u ? dynamic_cast<Player*>(u->player) : nullptr;
    // An absent record is skipped and later goods move up, while a good that cannot be delivered
    // keeps its place as NONE. An absent record, then coins, then a sword give two entries: an
    // empty slot 0 and the sword in slot 1.
    for (const auto& r : records) {
        if (!r) continue;
        uint32_t kind = ShopData::stringToKind(r->itemKind);
        if (kind == ShopData::AMMO_DEFAULT) {
            const std::vector<uint32_t> carried = hero ? hero->getAmmoKinds() : std::vector<uint32_t>{};
            std::vector<uint32_t> free;
            // Leaves out ammunition already in the list, so draws do not repeat a kind. If the
            // hero carries kinds A and B and A is listed, B is drawn; a further draw finds nothing
            // and gives NONE. Entries listed later are not considered, so the order of the records
            // counts.
            for (uint32_t k : carried)
                if (std::none_of(_items.begin(), _items.end(), [k](const Entry& e) { return e.kind == k; }))
                    free.push_back(k);
            kind = free.empty() ? ShopData::NONE
                                : free[size_t(VorMath::randomRangeInt(0, double(free.size()) - 1))];
        }
        if (!ShopStorage::canDeliver(kind)) kind = ShopData::NONE;
        _items.push_back({kind, ShopData::getItemName(kind), int32_t(r->itemQuantity), int32_t(r->itemPrice)});
    }
}

void ShopTerminal::create() {
    _isActivated = false;
    BasicObject::create();
    repeat = true;
    animSpeed = G::getAnimSpeed(0.25);
    play();
    // Added only if none is held, so a repeated create without a kill between does not make one
    // closing answer twice.
    if (!_closeListener) _closeListener = IShopOverlay::eventCloseShop().addListener([this](const VorEvent::Args&) {
        onCloseShop();
    });
    // A new token for each life: a callback made before an earlier kill stays dead even when the
    // same pooled terminal is in use again.
    _life = std::make_shared<char>();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
    _marker->setPosition(x, y - 35);
    _marker->animSpeed = G::getAnimSpeed(0.5);
    _marker->play();
}

void ShopTerminal::kill() {
    if (_closeListener) IShopOverlay::eventCloseShop().removeListener(_closeListener);
    _closeListener = nullptr;
    _life.reset();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    _marker->stop();
    BasicObject::kill();
}

void ShopTerminal::update() {
    _marker->update();
    BasicObject::update();
}

void ShopTerminal::render() {
    BasicObject::render();
    // The marker is in no layer; the terminal updates and draws it itself, over its own picture.
    if (exists && visible) _marker->render();
}

// Looked up by alias at each opening, so the answer follows the objects registered at that moment.
bool ShopTerminal::hasTarget() const {
    Universe* u = _universe ? _universe : G::universe;
    return u && u->objects && u->objects->getObject(targetAlias) != nullptr;
}

void ShopTerminal::action(Callback callback) {
    (void)callback;
    if (_isActivated || !exists) return;
    _isActivated = true;
    if (VorG::sound) VorG::sound->play(Media::ACTION_BUTTON, this);
    IShopOverlay* shop = IShopOverlay::instance();
    if (!shop || shop->isVisible()) return;
    // A delivery still pending from the last deal runs inside reset: the stock is read after it.
    shop->reset();
    const bool deliverable = hasTarget();
    // The overlay is given at most four goods, and later entries stay unoffered. Negative prices
    // and quantities are raised to 0 before the cast, as -1 would otherwise turn into 4294967295.
    for (size_t i = 0; i < _items.size() && i < 4; ++i) {
        const Entry& e = _items[i];
        shop->addItem(int32_t(i), deliverable ? e.kind : ShopData::NONE, uint32_t(std::max(0, e.price)),
                      uint32_t(std::max(0, e.quantity)), e.name);
    }
    shop->terminalID = terminalID;
    // The callback holds the token weakly; a strong copy would keep it alive after kill and defeat
    // the test.
    std::weak_ptr<char> life = _life;
    shop->terminalCallback = [this, life] {
        if (!life.expired()) onPurchase();
    };
    shop->show();
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->takeControl();
}

// Returns the controls that action took and lets the terminal be used again.
void ShopTerminal::onCloseShop() {
    if (!exists) return;
    Universe* u = _universe ? _universe : G::universe;
    if (u) u->giveControl();
    _isActivated = false;
}

void ShopTerminal::onPurchase() {
    IShopOverlay* shop = IShopOverlay::instance();
    if (!shop) return;
    // Each basket item takes one unit, so a kind bought twice lowers a stock of 5 to 3. The
    // cabinet is called afterwards and reads the same basket.
    for (uint32_t kind : shop->basketContents())
        for (Entry& e : _items)
            if (e.kind == kind) e.quantity -= 1;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->callAction(targetAlias, {}, _alias);
}
