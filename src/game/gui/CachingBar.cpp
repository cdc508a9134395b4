/*
 * Runs the bar's fades from a listener on the stage's enterFrame, added when a fade starts and
 * removed when it ends. _isShow and _isHide choose the direction, and starting one clears the
 * other, so a hide during the fade-in turns it round from the opacity reached. progress() only
 * picks the clip's frame and is independent of the fades.
 */
#include "game/gui/CachingBar.h"

#include "runtime/MovieClip.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <utility>

CachingBar::CachingBar(const std::string& clipClass) : _sprite(rt::MovieClip::create(clipClass)) {
    _sprite->gotoAndStop(1);
    addChild(_sprite.get());
    mouseEnabled = false;
    mouseChildren = false;
}

CachingBar::~CachingBar() {
    // The listener captures this bar and must not outlive it.
    detachFrames();
}

double CachingBar::barWidth() const {
    rt::ClipBox b = _sprite ? _sprite->localBounds() : rt::ClipBox{};
    return b.empty ? 0 : b.width;
}

void CachingBar::show(std::function<void()> callback) {
    if (_destroyed || _isShow) return;
    _isShow = true;
    _isHide = false;
    _callback = std::move(callback);
    alpha = 0;
    _sprite->gotoAndStop(1);
    attach();
}

void CachingBar::progress(int percent) {
    if (_destroyed) return;
    int frames = _sprite->totalFrames();
    // With 50 frames, 33 percent gives 16.5 and so frame 16; 0 percent gives 0, which the clamp
    // lifts to frame 1.
    int f = int(double(percent) * frames / 100);
    _sprite->gotoAndStop(std::clamp(f, 1, frames));
}

void CachingBar::hide() {
    if (_destroyed || _isHide) return;
    _isHide = true;
    _isShow = false;
    attach();
}

void CachingBar::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    detachFrames();
    if (_sprite && _sprite->parent() == this) removeChild(_sprite.get());
    _callback = nullptr;
    if (parent()) parent()->removeChild(this);
}

void CachingBar::attach() {
    // One listener serves both directions; a second would double the step per frame.
    if (_frameId) return;
    rt::Stage* s = stage();
    if (!s) return;
    // The stage is remembered because stage() may no longer return it once the bar has left its
    // parent.
    _frameStage = rt::DisplayRef(s);
    _frameId = s->enterFrame.add([this] { onFrame(); });
}

void CachingBar::detachFrames() {
    if (auto* s = static_cast<rt::Stage*>(_frameStage.get()); s && _frameId) s->enterFrame.remove(_frameId);
    _frameId = 0;
    _frameStage.reset();
}

void CachingBar::onFrame() {
    if (_isShow) {
        // Ten steps of 0.1 reach 1 (the sum of the tenths falls short of 1 by a rounding error).
        alpha = std::min(1.0, alpha + 0.1);
        if (alpha >= 1 - 1e-9) {
            alpha = 1;
            _isShow = false;
            detachFrames();
            // Moved out before the call, so the callback can start another fade or destroy the bar
            // without replacing the function that is running.
            auto c = std::move(_callback);
            _callback = nullptr;
            if (c) c();
        }
    } else if (_isHide) {
        alpha = std::max(0.0, alpha - 0.2);
        // Five steps of 0.2 lead from full opacity to 0; the tolerance takes a rounding remainder
        // as 0.
        if (alpha <= 1e-9) destroy();
    } else {
        detachFrames();
    }
}
