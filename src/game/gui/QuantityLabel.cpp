/*
 * Brings the row of dots to the wanted value through a queue. setValue stores the goal in
 * _newValue, updateDots queues a task and a pause for each dot on the way, and each task sets its
 * dot's lit flag when it runs. _value is thus the value already queued for, which may run ahead of
 * the dots lit so far.
 */
#include "game/gui/QuantityLabel.h"

#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <utility>

QuantityLabel::QuantityLabel() : _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    for (int i = 0; i < DOTS; ++i) {
        Dot& d = _dots[size_t(i)];
        d.clip = GuiArt::make(ART, 1);
        d.clip->x = i * DOT_STEP;
        d.clip->visible = false;
        d.fade = std::make_unique<FadeAnimation>();
        d.fade->init(d.clip.get());
        addChild(d.clip.get());
    }
}

QuantityLabel::~QuantityLabel() {
    _tm->clear();
    for (Dot& d : _dots)
        d.fade->free();
}

void QuantityLabel::setValue(uint32_t v) {
    // Clamped before the comparison, so going from 9 to 12 counts as no change.
    v = std::min(v, MAX_VALUE);
    if (v == _newValue) return;
    _newValue = v;
    // While hidden the value is only stored; show lights its dots later.
    if (_visible) updateDots();
}

void QuantityLabel::updateDots() {
    const int from = int(_value), to = int(_newValue);
    if (to > from) {
        // From 3 to 6 this lights dots 3, 4 and 5, counted from 0.
        for (int i = from; i < to; ++i) {
            _tm->addInstantTask([this, i] {
                Dot& d = _dots[size_t(i)];
                if (d.lit) return;
                d.lit = true;
                d.clip->alpha = _ghost ? 0.5 : 1;
                d.fade->show();
            });
            _tm->addPause(0.05);
        }
    } else if (to < from) {
        // From 6 to 3 this visits dots 6, 5, 4 and 3; dot 6 is not lit, so its task does nothing.
        for (int i = std::min(from, DOTS - 1); i >= to; --i) {
            _tm->addInstantTask([this, i] {
                Dot& d = _dots[size_t(i)];
                if (!d.lit) return;
                d.lit = false;
                d.fade->hide();
            });
            _tm->addPause(0.05);
        }
    }
    // Set before the tasks have run, so the next change is queued from where this one will end.
    _value = _newValue;
}

void QuantityLabel::setDisable(bool v) {
    _disable = v;
    for (Dot& d : _dots)
        d.clip->gotoAndStop(v ? 2 : 1);
}

void QuantityLabel::setGhost(bool v) {
    _ghost = v;
    // Dots in a fade are left to it, and those lit later read _ghost in their own task.
    for (Dot& d : _dots)
        if (d.lit && !d.fade->running()) d.clip->alpha = v ? 0.5 : 1;
}

void QuantityLabel::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    _tm->clear();
    for (Dot& d : _dots) {
        d.lit = false;
        d.fade->hide(); // stops a fade under way
        d.clip->visible = false;
        d.clip->alpha = 0;
    }
    // Together with the cleared queue this makes updateDots count from an empty row.
    _value = 0;
    updateDots();
    BasicElement::show(std::move(callback));
    doCallback();
}

void QuantityLabel::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _tm->clear();
    BasicElement::hide(std::move(callback));
    for (int i = DOTS - 1; i >= 0; --i)
        _tm->addInstantTask([this, i] {
            Dot& d = _dots[size_t(i)];
            d.lit = false;
            if (d.clip->visible) d.fade->hide();
        });
    // Queued behind the ten dots, so it follows the start of the last fade, not its end.
    _tm->addInstantTask([this] { doCallback(); });
}

int QuantityLabel::litCount() const {
    return int(std::count_if(_dots.begin(), _dots.end(), [](const Dot& d) { return d.lit; }));
}

void QuantityLabel::free() {
    _tm->clear();
    detach();
}
