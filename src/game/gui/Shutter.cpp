/*
 * Slides two panels towards target heights with an easing step that runs as a queued task, then
 * runs the caller's callback. show and hide store the callback and kind, and have move clear the
 * queue before they add their closing tasks, so a new call drops the old movement and what was
 * queued behind it.
 */
#include "game/gui/Shutter.h"

#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <utility>

namespace {
// The panel's art, or an empty panel where the art library lacks it.
std::unique_ptr<rt::DisplayObject> panel(const char* art) {
    if (auto clip = rt::MovieClip::tryCreate(art)) {
        clip->stop();
        return clip;
    }
    return std::make_unique<rt::DisplayObject>();
}
} // namespace

Shutter::Shutter() : _top(panel("ShutterTop_mc")), _bottom(panel("ShutterBottom_mc")), _tm(std::make_unique<VorTaskManager>()) {
    _top->y = _bottom->y = VorG::height * 0.5;
    attach();
}

Shutter::~Shutter() {
    _tm->clear();
}

bool Shutter::attached() const {
    return _top->parent() == this && _bottom->parent() == this;
}

void Shutter::attach() {
    if (_top->parent() != this) addChild(_top.get());
    if (_bottom->parent() != this) addChild(_bottom.get());
}

void Shutter::show(Callback callback, uint32_t k, bool force) {
    // The constructor's state counts as closed too, so an unforced first show is ignored along
    // with its callback.
    if (_visible && !force && attached()) return;
    _callback = std::move(callback);
    attach();
    kind = k;
    if (k == CUT_SCENE)
        move(BAR, VorG::height - BAR);
    else
        move(VorG::height * 0.5, VorG::height * 0.5);
    _tm->addInstantTask([this] { doCallback(); });
    _visible = true;
}

void Shutter::hide(Callback callback, uint32_t k) {
    _callback = std::move(callback);
    kind = k;
    // Hiding with this kind moves the panels to the bars and leaves them attached; only BASIC
    // opens fully and then removes them.
    if (k == CUT_SCENE)
        move(BAR, VorG::height - BAR);
    else
        move(0, VorG::height);
    if (k == BASIC)
        _tm->addInstantTask([this] {
            if (_top->parent() == this) removeChild(_top.get());
            if (_bottom->parent() == this) removeChild(_bottom.get());
        });
    _tm->addInstantTask([this] { doCallback(); });
    _visible = false;
}

void Shutter::move(double topTarget, double bottomTarget) {
    _topTarget = topTarget;
    _bottomTarget = bottomTarget;
    _tm->clear();
    _tm->addTask([this] { return step(); });
}

bool Shutter::step() {
    // Each step keeps 80% of the distance: 100 becomes 80, then 64, and falls below 1 at the 21st
    // step.
    _top->y = _topTarget + 0.8 * (_top->y - _topTarget);
    _bottom->y = _bottomTarget + 0.8 * (_bottom->y - _bottomTarget);
    // Testing the top panel is enough, as both panels start and aim at heights that mirror each
    // other.
    if (std::abs(_top->y - _topTarget) >= 1) return false;
    _top->y = _topTarget;
    _bottom->y = _bottomTarget;
    return true;
}

void Shutter::doCallback() {
    // Taken out first, so a callback that calls show or hide can store a new one.
    auto c = std::move(_callback);
    _callback = nullptr;
    if (c) c();
}
