#include "game/gui/InventoryItem.h"

#include "game/core/G.h"
#include "game/core/PlayerController.h"
#include "game/gui/GuiArt.h"
#include "game/gui/Opacity.h"
#include "game/gui/TextGui.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

InventoryItem::InventoryItem()
    // The count starts right of the icon: a right-aligned text clip ends its text at its
    // place, which would draw the count over the icon.
    : _icon(GuiArt::make("IconsThings_mc", 1)), _text(std::make_unique<TextGui>(TextGui::ALIGN_LEFT)),
      _tm(std::make_unique<VorTaskManager>()) {
    addChild(_icon.get());
    mouseEnabled = false;
    mouseChildren = false;
}

InventoryItem::InventoryItem(NoParts) {}

InventoryItem::~InventoryItem() {
    if (_tm) _tm->clear();
}

std::string InventoryItem::keyHint() {
    static const std::string byDefault = "H";
    const std::string& bound = G::controls ? G::controls->keyUseAidkit : byDefault;
    const std::string& key = bound.empty() ? byDefault : bound;
    std::string hint(key.size() + 2, '(');
    std::copy(key.begin(), key.end(), hint.begin() + 1);
    hint.back() = ')';
    return hint;
}

bool InventoryItem::textShown() const {
    return _text && _text->parent() == this;
}

void InventoryItem::setKind(uint32_t kind) {
    _kind = kind;
    if (!_icon) return;
    _icon->gotoAndStop(int(kind));
    rt::ClipBox b = _icon->localBounds();
    _text->x = (b.empty ? 0 : b.width) + 1;
    _text->y = (b.empty ? 0 : b.height) - 7;
    refreshText();
}

void InventoryItem::setQuantity(int32_t quantity) {
    _quantity = quantity;
    refreshText();
}

void InventoryItem::refreshText() {
    if (!_text || _dead) return;
    if (_quantity > 1) {
        std::string text = std::to_string(_quantity);
        text += ' ';
        text += keyHint();
        _text->setText(text);
        showText(true);
    } else if (_kind == AIDKIT) {
        _text->setText(keyHint());
        showText(true);
    } else {
        showText(false);
    }
}

void InventoryItem::showText(bool on) {
    if (on && _text->parent() != this) addChild(_text.get());
    if (!on && _text->parent() == this) removeChild(_text.get());
}

void InventoryItem::show(Callback callback) {
    if (_visible || _hidden || !_tm) return;
    _visible = true;
    _callback = std::move(callback);
    _icon->alpha = 0;
    _icon->x = 40;
    _tm->addTask([this] { return slideIn(); });
}

void InventoryItem::hide(Callback callback) {
    if (_hidden || !_tm) return;
    _hidden = true;
    _visible = false;
    _callback = std::move(callback);
    _tm->addTask([this] { return slideOut(); });
}

void InventoryItem::move(double x, double y) {
    if (!_tm || _dead) return;
    _targetX = x;
    _targetY = y;
    _tm->addTask([this] { return glide(); });
}

void InventoryItem::place(double px, double py) {
    x = _targetX = px;
    y = _targetY = py;
}

void InventoryItem::kill() {
    if (_dead) return;
    _dead = true;
    _visible = false;
    _callback = nullptr;
    // The queue stays until the entry is destroyed: kill may come from one of its own steps.
    if (_tm) _tm->clear();
    if (_icon && _icon->parent() == this) removeChild(_icon.get());
    if (_text && _text->parent() == this) removeChild(_text.get());
    _icon.reset();
    _text.reset();
    detach();
}

bool InventoryItem::slideIn() {
    _icon->x *= 0.8;
    _icon->alpha = Opacity::stored(_icon->alpha + 0.2 * (1 - _icon->alpha));
    if (_icon->x > 2) return false;
    _icon->x = 0;
    _icon->alpha = 1;
    doCallback();
    return true;
}

bool InventoryItem::slideOut() {
    _icon->x += 0.2 * (-80 - _icon->x);
    _icon->alpha = Opacity::stored(_icon->alpha * 0.8);
    _text->alpha = _icon->alpha;
    if (_icon->alpha >= Opacity::STEP) return false;
    Callback c = std::move(_callback);
    _callback = nullptr;
    kill();
    if (c) c();
    return false;
}

bool InventoryItem::glide() {
    x += 0.2 * (_targetX - x);
    y += 0.2 * (_targetY - y);
    if (std::abs(x - _targetX) > 0.1 || std::abs(y - _targetY) > 0.1) return false;
    x = _targetX;
    y = _targetY;
    return true;
}
