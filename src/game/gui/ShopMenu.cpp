/*
 * Runs the shop overlay as a sequence of queued tasks that moves the state from CLOSED through
 * OPENING, BUILDING and OPEN to CLOSING and back. A visit is prepared by reset and addItem, then
 * show stops the world, plays the terminal art and lets build bring in the parts one by one. The
 * mediator's events lead to onBuy or closeWithoutPaying, and both go through hide. A paid deal
 * keeps its own basket copy and delivery function until deliver runs it.
 */
#include "game/gui/ShopMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Universe.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GameGui.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PriceLabel.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/ShopCart.h"
#include "game/gui/ShopItem.h"
#include "game/gui/ShopMediator.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

bool ShopMenu::_made = false;

namespace {
// The sole owner of the overlay, empty until getInstance fills it and again after destroyInstance.
std::unique_ptr<ShopMenu>& holder() {
    static std::unique_ptr<ShopMenu> overlay;
    return overlay;
}

std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

// Where the overlay lies while it is open: on top of the screen flow's display.
rt::DisplayObject* flowDisplay() {
    // The game comes first, then the menus' flow root; where both are null, show goes on without
    // attaching the overlay.
    if (G::game) return G::game;
    return BasicMenu::flowRoot;
}

// The slots' places, two rows of two, and the cart's.
constexpr double SLOT_X[ShopMenu::SLOTS] = {116, 408, 116, 408};
constexpr double SLOT_Y[ShopMenu::SLOTS] = {150, 150, 258, 258};
} // namespace

ShopMenu::ShopMenu() {
    if (_made) throw std::runtime_error("ShopMenu is a Singleton class. For initialize ShopMenu use getInstance() method.");
    _made = true;

    _fade = GuiArt::make("FadeShop_mc", 1);
    _fade->visible = false;
    _fadeAnim = std::make_unique<FadeAnimation>();
    _fadeAnim->init(_fade.get());
    addChild(_fade.get());

    _bg = GuiArt::make("ShopBG_mc", 1);
    _bg->x = VorG::widthHalf;
    _bg->y = VorG::heightHalf;
    _bg->mouseEnabled = false;
    addChild(_bg.get());

    _borders = GuiArt::make("ShopBorders_mc", 1);
    _borders->x = VorG::widthHalf;
    _borders->y = VorG::heightHalf;
    _borders->visible = false;
    _borders->mouseEnabled = false;
    _bordersAnim = std::make_unique<FadeAnimation>();
    _bordersAnim->init(_borders.get());
    addChild(_borders.get());

    _caption = std::make_unique<TextLabel>(8, DEFAULT_COLOR);
    _caption->setAnimation(std::make_unique<PrintTextAnimation>());
    _caption->x = 116;
    _caption->y = 112;
    _caption->visible = false;
    addChild(_caption.get());
    members.push_back(_caption.get());
    _cashCaption = std::make_unique<TextLabel>(16, DEFAULT_COLOR);
    _cashCaption->setAnimation(std::make_unique<PrintTextAnimation>());
    _cashCaption->x = 474;
    _cashCaption->y = 104;
    _cashCaption->visible = false;
    addChild(_cashCaption.get());
    members.push_back(_cashCaption.get());

    _cashLabel = std::make_unique<PriceLabel>(PriceLabel::BIG);
    _cashLabel->x = 552;
    _cashLabel->y = 104;
    addChild(_cashLabel.get());

    _mediator = std::make_unique<ShopMediator>();
    for (int32_t i = 0; i < SLOTS; ++i) {
        _slots[size_t(i)] = std::make_unique<ShopItem>();
        _slots[size_t(i)]->x = SLOT_X[i];
        _slots[size_t(i)]->y = SLOT_Y[i];
        addChild(_slots[size_t(i)].get());
        _items.push_back(_slots[size_t(i)].get());
        _mediator->registerItem(_slots[size_t(i)].get());
    }
    _cart = std::make_unique<ShopCart>();
    _cart->x = 116;
    _cart->y = 384;
    addChild(_cart.get());
    // The order of this list is the order in which the parts appear and disappear, so the cart
    // comes after the slots.
    _items.push_back(_cart.get());
    _mediator->registerCart(_cart.get());

    _mediator->eventCloseShop.addListener([this](const VorEvent::Args&) { closeWithoutPaying(); });
    _mediator->eventBuyItems.addListener([this](const VorEvent::Args&) { onBuy(); });
    _mediator->eventDoNotEnoughMoney.addListener([this](const VorEvent::Args&) { _cashLabel->blink(); });

    // Only made here; attachCloseButton puts it on the display when the overlay is fully open.
    _btnOff = GuiArt::make("ButtonShopOff_mc", 1);
    _btnOff->x = 680;
    _btnOff->y = 120;
    _btnOff->useHandCursor = true;
}

ShopMenu::~ShopMenu() {
    // The queued tasks capture this overlay, so they are dropped before its parts go.
    _tm->clear();
    attachCloseButton(false);
    _fadeAnim->free();
    _bordersAnim->free();
    members.clear();
    if (IShopOverlay::instance() == this) IShopOverlay::instance() = nullptr;
    _made = false;
}

ShopMenu* ShopMenu::getInstance() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<ShopMenu>();
        IShopOverlay::instance() = h.get();
    }
    return h.get();
}

void ShopMenu::destroyInstance() {
    auto& h = holder();
    if (h) h->detach();
    h.reset();
}

bool ShopMenu::isVisible() const {
    return _state == State::OPEN;
}

ShopItem* ShopMenu::item(int32_t slot) const {
    return slot >= 0 && slot < SLOTS ? _slots[size_t(slot)].get() : nullptr;
}

void ShopMenu::reset() {
    // Opened again while the last closing still plays: the deal made then is delivered now,
    // before the terminal reads its goods for the new visit.
    if (_state == State::CLOSING) deliver();
    // Every slot starts the visit as empty. Those that addItem fills with a good exist again, and
    // the others stay hidden because their show returns at once.
    for (auto& s : _slots)
        s->setExists(false);
}

void ShopMenu::addItem(int32_t slot, uint32_t kind, uint32_t price, uint32_t quantity, const std::string& name) {
    if (slot < 0 || slot >= SLOTS) return;
    _slots[size_t(slot)]->init(kind, price, quantity, name);
}

std::vector<uint32_t> ShopMenu::basketContents() const {
    // This is the copy taken when the deal was made, not the mediator's live basket, which build
    // empties at the next opening. It stays until another deal replaces it.
    return _dealBasket;
}

void ShopMenu::show(Callback callback) {
    // A repeated call is ignored together with its callback.
    if (_state == State::OPENING || _state == State::BUILDING || _state == State::OPEN) return;
    if (_state == State::CLOSING) {
        // The closing is cut short: its remaining steps (the world's start among them) are
        // dropped, a deal still waiting is delivered, and what it had not hidden yet goes now.
        _tm->clear();
        deliver();
        _cashLabel->hide();
        for (BasicElement* e : _items)
            e->hide();
        _bordersAnim->hide();
    }
    if (rt::DisplayObject* root = flowDisplay()) root->addChild(this);
    // This overwrites the callback of a closing that was cut short. For a deal that callback was
    // the delivery, which is why deliver has to run above.
    _keptCallback = std::move(callback);
    _state = State::OPENING;
    _fade->alpha = 1;
    _fadeAnim->show();
    _bg->gotoAndStop(1);
    if (G::universe) G::universe->stop();
    if (G::gameGui) G::gameGui->hide();
    // The task repeats until the art stands at its opened frame; only then does build queue the
    // rest.
    _tm->addTask([this] { return advanceArt(OPENED_FRAME); });
    _tm->addInstantTask([this] { build(); });
}

bool ShopMenu::advanceArt(int lastFrame) {
    // The target is capped at the clip's length so that a short clip still finishes: with 12
    // frames, 20 becomes 12. Each call moves one frame at most.
    lastFrame = std::min(lastFrame, _bg->totalFrames());
    if (_bg->currentFrame() < lastFrame) _bg->gotoAndStop(_bg->currentFrame() + 1);
    return _bg->currentFrame() >= lastFrame;
}

void ShopMenu::build() {
    _state = State::BUILDING;
    if (VorG::sound) VorG::sound->play(SOUND_TERMINAL);
    // A negative coin count becomes 0; converted directly to unsigned it would turn into a huge
    // sum.
    const uint32_t coins = uint32_t(std::max(0, G::numCoins));
    _cashLabel->setValue(coins);
    _mediator->cash = coins;
    // The total has to be 0 before updateItems compares prices with the cash. Both come before the
    // slots are shown, since a ghosted slot leaves out its add button in show.
    _mediator->reset();
    _mediator->updateItems();

    auto typeIn = [](TextLabel* label, const std::string& s) {
        label->reset();
        label->textField->setText(s);
        // Measured after the text is set, with 10 to spare.
        label->textField->boxWidth = label->textField->textWidth() + 10;
        label->alpha = 1;
        label->show();
    };
    _tm->addInstantTask([this, typeIn] { typeIn(_caption.get(), text("txt_shop_terminal") + std::to_string(terminalID)); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, typeIn] { typeIn(_cashCaption.get(), text("txt_cash")); });
    _tm->addPause(0.1);
    _tm->addInstantTask([this] {
        _cashLabel->show();
        _borders->alpha = 1;
        _bordersAnim->show();
    });
    _tm->addPause(0.1);
    for (BasicElement* e : _items) {
        _tm->addInstantTask([e] { e->show(); });
        _tm->addPause(0.1);
    }
    // The last step of the opening: only from here on is the close button on the display and does
    // hide take effect.
    _tm->addInstantTask([this] {
        attachCloseButton(true);
        _state = State::OPEN;
        // The callback leaves the field before it runs, so one that calls hide can store its own
        // callback there without losing it.
        Callback c = std::move(_keptCallback);
        _keptCallback = nullptr;
        if (c) c();
    });
}

void ShopMenu::hide(Callback callback) {
    if (_state != State::OPEN) return;
    _keptCallback = std::move(callback);
    _state = State::CLOSING;
    attachCloseButton(false);
    _caption->hide();
    _cashCaption->hide();
    // Anything left in the queue is dropped, so the closing steps run without older ones between
    // them.
    _tm->clear();
    _tm->addInstantTask([this] { _cashLabel->hide(); });
    for (BasicElement* e : _items)
        _tm->addInstantTask([e] { e->hide(); });
    _tm->addInstantTask([this] { _bordersAnim->hide(); });
    // Gives the parts half a second to disappear before the closing art starts.
    _tm->addPause(0.5);
    _tm->addInstantTask([this] {
        _fadeAnim->hide();
        // Frame 21 is the first of the closing art. The world and the heads-up display return here
        // already, while that art still plays.
        _bg->gotoAndStop(OPENED_FRAME + 1);
        if (G::universe) G::universe->start(false);
        if (G::gameGui) G::gameGui->show();
    });
    _tm->addTask([this] { return advanceArt(_bg->totalFrames()); });
    _tm->addInstantTask([this] { closed(); });
}

void ShopMenu::closed() {
    // Detaching and setting CLOSED come before the callback: if it opens the shop again, show
    // finds a closed overlay and attaches it, and nothing here undoes that afterwards.
    detach();
    _state = State::CLOSED;
    Callback c = std::move(_keptCallback);
    _keptCallback = nullptr;
    if (c) c();
}

void ShopMenu::onBuy() {
    if (_state != State::OPEN) return;
    deliver(); // an earlier deal never waits behind a new one
    _dealBasket = _mediator->basket();
    // The function moves from the terminal's field to the deal, so a terminal that sets a new one
    // for the next visit cannot replace it.
    _pendingDelivery = std::move(terminalCallback);
    terminalCallback = nullptr;
    // hide only queues the closing, so the close event below is sent at once and the delivery
    // follows when the art has ended.
    hide([this] { deliver(); });
    IShopOverlay::eventCloseShop().send();
}

void ShopMenu::closeWithoutPaying() {
    if (_state != State::OPEN) return;
    hide();
    // Nothing was paid, so the terminal's function is dropped without running.
    terminalCallback = nullptr;
    IShopOverlay::eventCloseShop().send();
}

void ShopMenu::onClickOff() {
    closeWithoutPaying();
}

void ShopMenu::deliver() {
    if (!_pendingDelivery) return;
    // Taken out first: the delivery runs once even if it opens the shop again.
    std::function<void()> d = std::move(_pendingDelivery);
    _pendingDelivery = nullptr;
    d();
}

void ShopMenu::attachCloseButton(bool on) {
    if (on) {
        _btnOff->gotoAndStop(1);
        _offDown = false;
        addChild(_btnOff.get());
        // A click needs a press and a release on the button: the press arms it, leaving disarms
        // it, and a release without a press does nothing.
        _offIds[0] = _btnOff->mouseDown.add([this](const rt::MouseEvent&) {
            _offDown = true;
            _btnOff->gotoAndStop(2);
        });
        _offIds[1] = _btnOff->mouseUp.add([this](const rt::MouseEvent&) {
            if (!_offDown) return;
            _offDown = false;
            _btnOff->gotoAndStop(1);
            onClickOff();
        });
        _offIds[2] = _btnOff->mouseOut.add([this](const rt::MouseEvent&) {
            _offDown = false;
            _btnOff->gotoAndStop(1);
        });
        return;
    }
    // The destructor also comes here, when the button may have no parent.
    if (_btnOff->parent()) _btnOff->parent()->removeChild(_btnOff.get());
    _btnOff->mouseDown.remove(_offIds[0]);
    _btnOff->mouseUp.remove(_offIds[1]);
    _btnOff->mouseOut.remove(_offIds[2]);
    _offIds[0] = _offIds[1] = _offIds[2] = 0;
}
