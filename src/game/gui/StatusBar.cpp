/*
 * Turns a value into a clip frame and shows it by two routes that share one task queue. Both first
 * ask frameFor for the target; rapidUpdate jumps there, while smoothUpdate queues glide, which
 * runs until it returns true. Each update clears the queue first, so two glides cannot pull the
 * clip to different frames.
 */
#include "game/gui/StatusBar.h"

#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <cmath>

const char* StatusBar::artOf(uint32_t kind) {
    switch (kind) {
    case ORANGE: return "BarOrange_mc";
    case BLUE: return "BarBlue_mc";
    case RED_BIG: return "BarRedBig_mc";
    case ORANGE_BIG: return "BarOrangeBig_mc";
    default: return "BarRed_mc";
    }
}

StatusBar::StatusBar(uint32_t kind) : _clip(GuiArt::make(artOf(kind), 1)), _tm(std::make_unique<VorTaskManager>()) {
    addChild(_clip.get());
    mouseEnabled = false;
    mouseChildren = false;
}

StatusBar::~StatusBar() {
    _tm->clear();
}

int StatusBar::totalFrames() const {
    return _clip->totalFrames();
}

int StatusBar::frame() const {
    return _clip->currentFrame();
}

bool StatusBar::gliding() const {
    return _tm->isStarted();
}

int StatusBar::frameFor(double value, double max) const {
    const int n = totalFrames();
    const double ratio = max > 0 ? value / max : 0;
    if (!(ratio > 0)) return 1; // also a value that is not a number
    if (ratio >= 1) return n;
    // Rounding up keeps a small positive value visible: with 11 frames, 1 of 100 gives ceil(0.1) +
    // 1 = frame 2, and 95 of 100 already gives frame 11.
    return std::clamp(int(std::ceil(ratio * (n - 1))) + 1, 1, n);
}

void StatusBar::rapidUpdate(double value, double max) {
    _tm->clear();
    _endFrame = frameFor(value, max);
    _curFrame = _endFrame;
    _clip->gotoAndStop(_endFrame);
}

void StatusBar::smoothUpdate(double value, double max) {
    _endFrame = frameFor(value, max);
    _curFrame = _clip->currentFrame();
    _tm->clear();
    _tm->addTask([this] { return glide(); });
}

bool StatusBar::glide() {
    // The fraction is kept between steps. From frame 1 to 11 it runs 2, 2.9, 3.71; feeding back
    // the rounded frame would stall at 7, since 7.4 rounds to 7 again.
    _curFrame = _endFrame + 0.9 * (_curFrame - _endFrame);
    const int shown = int(std::lround(_curFrame));
    _clip->gotoAndStop(shown);
    if (shown != _endFrame) return false;
    _curFrame = _endFrame;
    return true;
}
