/*
 * Builds a callout from a line, an icon and a title, and runs two animations in sequence. show
 * starts the fade of the whole item, and the fade's completion callback starts the title. hide
 * runs the fade alone. init sets the text separately from showing.
 */
#include "game/gui/WeaponItem.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

WeaponItem::WeaponItem(uint32_t kind)
    : _line(GuiArt::make(LINE_ART, 1)), _icon(GuiArt::make(ICON_ART, int(kind))),
      _title(std::make_unique<TextLabel>(8)) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(_line.get());
    _icon->x = 38;
    _icon->y = 18;
    addChild(_icon.get());
    _title->setAnimation(std::make_unique<PrintTextAnimation>());
    _title->x = 78;
    _title->y = 1;
    // Keeps the title unseen while the item fades in; the callback in show sets it back to 1.
    _title->alpha = 0;
    addChild(_title.get());
    setAnimation(std::make_unique<FadeAnimation>());
    visible = false;
}

WeaponItem::~WeaponItem() {
    if (_animation) _animation->free();
}

void WeaponItem::init(const std::string& title) {
    _title->reset();
    _title->textField->setText(title);
    // Measured after setText, so the box fits the new text: a width of 60 gives 70.
    _title->textField->boxWidth = _title->textField->textWidth() + 10;
}

void WeaponItem::show(Callback) {
    if (_visible) return;
    _visible = true;
    _animation->show([this] {
        _title->alpha = 1;
        _title->show();
    });
}

void WeaponItem::hide(Callback) {
    if (!_visible) return;
    _visible = false;
    _animation->hide();
}

void WeaponItem::free() {
    if (_animation) _animation->free();
    detach();
}
