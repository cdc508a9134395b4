#include "game/gui/HelpPointer.h"

#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorObject.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
std::unique_ptr<rt::DisplayObject> art(const char* name) {
    if (auto clip = rt::MovieClip::tryCreate(name)) {
        clip->stop();
        return clip;
    }
    return std::make_unique<rt::DisplayObject>();
}

// No world, or a paused one: no play time passes.
bool physicsPaused() {
    return !VorG::physics || VorG::physics->pause;
}
} // namespace

HelpPointer::HelpPointer()
    : _pulsar(art("HelpPulsar_mc")), _indicator(art("HelpIndicator_mc")), _arrow(art("HelpArrow_mc")),
      _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(_pulsar.get())) clip->play();
}

HelpPointer::~HelpPointer() {
    _tm->clear();
}

bool HelpPointer::attached() const {
    return _pulsar->parent() == this && _indicator->parent() == this && _arrow->parent() == this;
}

void HelpPointer::setTarget(VorObject* target) {
    if (target) {
        if (!_started) start();
        _target = target;
    } else {
        _target = nullptr;
        if (_started) stop();
    }
}

void HelpPointer::start() {
    _started = true;
    _time = TOTAL_TIME;
    const uint32_t run = ++_run;
    _tm->addInstantTask([this] {
        alpha = 0;
        addChild(_pulsar.get());
        addChild(_indicator.get());
        addChild(_arrow.get());
    });
    _tm->addTask([this, run] {
        if (update(run)) return true;
        alpha = std::min(1.0, alpha + 0.1);
        return alpha >= 1;
    });
    _tm->addTask([this, run] { return update(run); });
}

void HelpPointer::stop() {
    _started = false;
    ++_run; // the running count ends at its next frame
    _tm->addTask([this] {
        alpha -= 0.1;
        return alpha <= 0;
    });
    _tm->addInstantTask([this] {
        if (_pulsar->parent() == this) removeChild(_pulsar.get());
        if (_indicator->parent() == this) removeChild(_indicator.get());
        if (_arrow->parent() == this) removeChild(_arrow.get());
        // A start asked for during the fade keeps the callback it was given.
        if (!_started) onTimeOut = nullptr;
        alpha = 1;
    });
}

bool HelpPointer::update(uint32_t run) {
    if (physicsPaused()) return false;
    if (run != _run || !_target) return true;
    _time -= 2 * VorG::elapsed;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(_indicator.get())) {
        const int frames = clip->totalFrames();
        const int frame = int(std::floor(_time / TOTAL_TIME * frames));
        clip->gotoAndStop(std::clamp(frame, 1, std::max(1, frames)));
    }
    if (_time <= 0) {
        auto call = onTimeOut;
        stop();
        if (call) call();
        return true;
    }
    const VorPoint p = _target->getScreenPosition();
    const double fromX = x, fromY = y;
    x = std::clamp(p.x, MIN_X, MAX_X);
    y = std::clamp(p.y - RAISE, MIN_Y, MAX_Y);
    _arrow->rotation = VorMath::getAngleDeg(fromX, fromY, p.x, p.y);
    return false;
}
