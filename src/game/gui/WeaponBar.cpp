/*
 * Swaps between two reusable slots to show a change of weapon, and marks the weapon slots in a row
 * of pips. setWeapon fills the slot not in hand, then either swaps at once or queues slide, which
 * moves both slots each frame and swaps _current on its last step. The slide and the reserve's
 * flash have separate queues, so cancelling a flash leaves a running slide alone.
 */
#include "game/gui/WeaponBar.h"

#include "game/gui/GuiArt.h"
#include "game/gui/Opacity.h"
#include "game/gui/TextGui.h"
#include "game/objects/BasicWeapon.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <string>
#include <utility>

namespace {
constexpr double SLIDE = 80; // how far the icons slide in and out

std::string supplyText(int32_t rounds) {
    std::string text = "/";
    text += std::to_string(rounds);
    return text;
}
} // namespace

WeaponBar::WeaponBar() : _slideTm(std::make_unique<VorTaskManager>()), _flashTm(std::make_unique<VorTaskManager>()) {
    for (Slot& s : _slots) {
        s.icon = GuiArt::make("IconsWeaponsBig_mc", 1);
        s.charger = std::make_unique<TextGui>(TextGui::ALIGN_RIGHT, "TextCharger_mc");
        s.supply = std::make_unique<TextGui>(TextGui::ALIGN_LEFT, "TextSupply_mc");
        s.supply->setColor(SUPPLY_COLOR);
    }
    // Only the slot in hand is on the display list at rest; the other keeps its parts, detached,
    // for the next weapon.
    attach(slotAt(1));
    mouseEnabled = false;
    mouseChildren = false;
}

// Leaves both task managers null, which is why sliding, the destructor and the methods that touch
// the slots check for them first.
WeaponBar::WeaponBar(NoParts) {}

WeaponBar::~WeaponBar() {
    if (_slideTm) _slideTm->clear();
    if (_flashTm) _flashTm->clear();
}

bool WeaponBar::sliding() const {
    return _slideTm && _slideTm->isStarted();
}

rt::MovieClip* WeaponBar::getPip(int32_t index) const {
    return index >= 0 && index < pipsNum() ? _pips[size_t(index)].get() : nullptr;
}

void WeaponBar::attach(Slot& s) {
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(s.icon.get()), static_cast<rt::DisplayObject*>(s.charger.get()),
                                 static_cast<rt::DisplayObject*>(s.supply.get())})
        if (o->parent() != this) addChild(o);
}

void WeaponBar::detach(Slot& s) {
    for (rt::DisplayObject* o : {static_cast<rt::DisplayObject*>(s.icon.get()), static_cast<rt::DisplayObject*>(s.charger.get()),
                                 static_cast<rt::DisplayObject*>(s.supply.get())})
        if (o->parent() == this) removeChild(o);
}

void WeaponBar::setMax(int32_t slots) {
    // Each pip leaves the display list before the clear destroys it.
    for (auto& pip : _pips)
        if (pip->parent() == this) removeChild(pip.get());
    _pips.clear();
    for (int32_t i = 0; i < slots; ++i) {
        auto pip = GuiArt::make("IconsWeaponBar_mc", PIP_EMPTY);
        pip->x = 16.0 * i;
        pip->y = 55;
        addChild(pip.get());
        _pips.push_back(std::move(pip));
    }
}

void WeaponBar::setNumOfExistWeapons(int32_t count) {
    if (!_slideTm) return;
    // setMax rebuilds the whole row as empty pips, so an in-hand mark is lost here.
    if (pipsNum() < count) setMax(count);
    // This overwrites the in-hand frame as well, so setCurWeaponIndex has to follow to mark the
    // weapon again. Pips from count onwards keep their frame.
    for (int32_t i = 0; i < count; ++i)
        _pips[size_t(i)]->gotoAndStop(i + 1);
}

void WeaponBar::setCurWeaponIndex(int32_t index) {
    for (int32_t i = 0; i < pipsNum(); ++i)
        if (_pips[size_t(i)]->currentFrame() != PIP_EMPTY) _pips[size_t(i)]->gotoAndStop(i + 1);
    // For index 2 the owned frame is 3 and the in-hand frame 7. An index outside the row leaves no
    // pip in hand, while an empty pip at the index is turned to in hand too.
    if (rt::MovieClip* pip = getPip(index)) pip->gotoAndStop(index + 5);
}

bool WeaponBar::setWeapon(const BasicWeapon* weapon, bool instant, std::function<void()> onSlid) {
    // During a slide both slots are in use, so there is no free one to fill.
    if (!_slideTm || !weapon || sliding()) return false;
    const int32_t other = _current == 1 ? 2 : 1;
    Slot& o = slotAt(other);
    Slot& c = slotAt(_current);
    o.icon->gotoAndStop(weapon->uiIconFrame);
    o.charger->visible = o.supply->visible = !weapon->melee;
    o.charger->setText(std::to_string(weapon->charger));
    o.supply->setText(supplyText(weapon->supply));
    // A new highlight cancels the pending restore of the previous one, which may belong to the
    // other slot; resetting here keeps a reused counter from showing up in the flash colour.
    o.supply->setColor(SUPPLY_COLOR);
    // Kept in the slot because slide needs it each frame and the weapon pointer is not stored.
    o.labelOffset = weapon->chargerX;
    const double startX = instant ? 0 : SLIDE;
    const double startAlpha = instant ? 1 : 0;
    o.icon->x = startX;
    o.icon->y = 0;
    o.icon->alpha = startAlpha;
    for (TextGui* label : {o.charger.get(), o.supply.get()}) {
        label->x = weapon->chargerX + startX;
        label->y = weapon->chargerY;
        label->alpha = startAlpha;
    }
    attach(o);
    // The instant path swaps the slots here and does not call onSlid.
    if (instant) {
        detach(c);
        _current = other;
        return true;
    }
    _onSlid = std::move(onSlid);
    _slideTm->addTask([this] { return slide(); });
    return true;
}

bool WeaponBar::slide() {
    Slot& c = slotAt(_current);
    Slot& o = slotAt(_current == 1 ? 2 : 1);
    // Both distances shrink by 0.7 a frame: the first step takes the old icon from 0 to -24 and
    // the new one from 80 to 56, while the raw opacities go from 1 to 0.6 and from 0 to 0.4.
    c.icon->x = -SLIDE + 0.7 * (c.icon->x + SLIDE);
    o.icon->x = 0.7 * o.icon->x;
    c.icon->alpha = Opacity::stored(c.icon->alpha * 0.6);
    o.icon->alpha = Opacity::stored(1 - 0.6 * (1 - o.icon->alpha));
    for (Slot* s : {&c, &o})
        for (TextGui* label : {s->charger.get(), s->supply.get()}) {
            // The counters copy the icon's opacity and position, so the icon alone carries the
            // state of the slide.
            label->alpha = s->icon->alpha;
            label->x = s->icon->x + s->labelOffset;
        }
    if (c.icon->alpha >= Opacity::STEP) return false;
    // The steps only approach their goal, so the last one sets the exact resting values.
    o.icon->x = 0;
    o.icon->alpha = 1;
    for (TextGui* label : {o.charger.get(), o.supply.get()}) {
        label->x = o.labelOffset;
        label->alpha = 1;
    }
    c.icon->alpha = 0;
    detach(c);
    // Swapped before the callback runs, so a setCharger or setSupply made from it reaches the new
    // weapon's counters.
    _current = _current == 1 ? 2 : 1;
    // Nothing can be queued on the slide's queue meanwhile: setWeapon refuses until the next
    // frame's turn finds the queue empty.
    auto callback = std::move(_onSlid);
    _onSlid = nullptr;
    if (callback) callback();
    return true;
}

void WeaponBar::setCharger(int32_t rounds) {
    if (!_slideTm) return;
    slotAt(_current).charger->setText(std::to_string(rounds));
}

void WeaponBar::setSupply(int32_t rounds, bool highlight) {
    if (!_slideTm) return;
    TextGui* label = slotAt(_current).supply.get();
    label->setText(supplyText(rounds));
    if (!highlight) return;
    // Drops the restore still pending from an earlier highlight, which would otherwise end this
    // flash early.
    _flashTm->clear();
    label->setColor(FLASH_COLOR);
    _flashTm->addPause(0.1);
    _flashTm->addInstantTask([label] { label->setColor(SUPPLY_COLOR); });
}
