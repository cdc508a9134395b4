/*
 * Turns a playback position into pixels in the screen buffer. Playback moves currentFrame,
 * gotoFrame maps it to a shared, read-only picture in _pixels, and calcFrame copies that into
 * _framePixels and tints it there. Drawing then uses _framePixels, or the animation's own runs
 * while the copy is unchanged. Code that changes _framePixels must also set _runDirty and
 * _framePlain, since frameRuns picks its source by them. currentFrame counts from 1, _oldFrame
 * from 0.
 */
#include "vorrel/VorSprite.h"

#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/debug/VorDrawer.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr double PI = 3.14159265358979323846;
}

VorSprite::VorSprite(double x, double y) : VorObject(x, y) {}

void VorSprite::update() {
    updateMotion();
    updateAnimation();
}

void VorSprite::render() {
    // Must come first: the debug drawing and onScreen, which renderSprite may call, read
    // _boundsRect.
    updateBounds();
    if (VorDrawer* d = VorG::debugDraw) {
        const VorRect& b = _boundsRect;
        if (d->drawSpriteBounds) d->drawBasicRectangle(x + b.x, y + b.y, b.width, b.height, 0xFC4288);
        if (d->drawSpriteBorders) {
            // The rectangle's world vertices sit around its own position: move them to ours.
            std::vector<std::optional<VorPoint>> points;
            points.reserve(_rotatedRect.vertex.size());
            for (const VorVector& v : _rotatedRect.vertex)
                points.emplace_back(VorPoint(v.x - _rotatedRect.x() + x, v.y - _rotatedRect.y() + y));
            d->drawSolidPolygon(points, onScreen() ? 0xB8F930 : 0x838383);
        }
        if (d->drawSpriteCenter) d->drawCross(x, y, 0xB8F930);
    }
    renderSprite();
}

void VorSprite::fill(uint32_t colour) {
    if (!_framePixels) return;
    _framePixels->fill(rt::premultiply(colour));
    _runDirty = true;
    // Keeps frameRuns from handing out the animation's runs, which would show the picture without
    // the fill. _pixels is untouched, so the next calcFrame brings the picture back.
    _framePlain = false;
}

VorSprite* VorSprite::makeGraphic(int w, int h, uint32_t colour) {
    _pixels = std::make_shared<const rt::Bitmap>(w, h, rt::premultiply(colour));
    width = _pixels->width();
    height = _pixels->height();
    resetHelpers();
    return this;
}

void VorSprite::addAnimation(std::shared_ptr<VorAnimation> animation, const std::string& name,
                             bool switchTo) {
    _animations[name] = std::move(animation);
    if (switchTo) switchAnimation(name);
}

void VorSprite::addAnimFromCache(const std::string& key, const std::string& name, bool switchTo) {
    // Without a cache no key can be cached: the same error as a missing key.
    if (!VorG::animationCache) throw std::runtime_error("Missing animation \"" + key + "\"");
    addAnimation(VorG::animationCache->getAnim(key), name, switchTo);
}

void VorSprite::switchAnimation(const std::string& name, bool force) {
    // Asking for the current name again lets playback go on; force starts it over from frame 1.
    if (name == _currentAnimationName && !force) return;
    auto it = _animations.find(name);
    if (it == _animations.end() || !it->second)
        throw std::runtime_error("VorSprite::switchAnimation() - Missing animation \"" + name + "\".");
    _currentAnimation = it->second;
    _currentAnimationName = name;
    currentFrame = 1;
    totalFrames = _currentAnimation->totalFrames;
    const auto& frames = *_currentAnimation->frames;
    _pixels = frames.empty() ? nullptr : frames[0];
    width = _pixels ? _pixels->width() : 0;
    height = _pixels ? _pixels->height() : 0;
    offset.setPoint(_currentAnimation->x, _currentAnimation->y);
    resetHelpers();
    calcFrame();
}

void VorSprite::play() {
    _playing = true;
}
void VorSprite::stop() {
    _playing = false;
}

void VorSprite::gotoAndStop(double frame) {
    currentFrame = frame <= 0 ? 1 : frame > totalFrames ? totalFrames : frame;
    gotoFrame(currentFrame);
    stop();
}

void VorSprite::gotoAndPlay(double frame) {
    currentFrame = frame <= 0 ? 1 : frame > totalFrames ? totalFrames : frame;
    gotoFrame(currentFrame);
    play();
}

void VorSprite::playRandomFrame() {
    gotoAndPlay(VorMath::randomRangeInt(1, totalFrames));
}

// gotoFrame limits only the picture, not currentFrame: with 4 frames, a call at 4 gives 5 and
// still shows the fourth.
void VorSprite::nextFrame(bool useSpeed) {
    currentFrame += useSpeed ? animSpeed : 1;
    gotoFrame(currentFrame);
}

void VorSprite::prevFrame(bool useSpeed) {
    currentFrame -= useSpeed ? animSpeed : 1;
    gotoFrame(currentFrame);
}

void VorSprite::resetHelpers() {
    _flashRect = _flashRect2 = rt::IntRect{0, 0, int(width), int(height)};
    _oldFrame = 0;
    if (!_framePixels || _framePixels->width() != int(width) || _framePixels->height() != int(height))
        _framePixels = std::make_shared<rt::Bitmap>(int(width), int(height));
    origin.setPoint(std::fabs(offset.x), std::fabs(offset.y));
    if (_pixels) _framePixels->copyPixels(*_pixels, _pixels->rect(), 0, 0, false);
    _runDirty = true;
    _framePlain = _pixels != nullptr;
}

// Wraps first, then steps. With 3 frames and animSpeed 0.5, currentFrame runs 1, 1.5, 2, 2.5, 3
// and completes on the fourth update; the fifth starts from 1 and gives 1.5. Reversed from 3 it
// runs 2.5, 2, 1.5 and completes there, since floor(1.5) is 1.
void VorSprite::updateAnimation() {
    if (!_playing || !_currentAnimation) return;
    if (!reverse) {
        if (currentFrame >= totalFrames) currentFrame = 1;
        currentFrame += animSpeed;
        gotoFrame(currentFrame);
        if (std::floor(currentFrame) >= totalFrames) {
            // Set before animComplete, so that a currentFrame chosen by code run from there, such
            // as switchAnimation, is not overwritten.
            currentFrame = totalFrames;
            animComplete();
        }
    } else {
        if (currentFrame <= 1) currentFrame = totalFrames;
        currentFrame -= animSpeed;
        gotoFrame(currentFrame);
        if (std::floor(currentFrame) <= 1) {
            currentFrame = 1;
            animComplete();
        }
    }
}

// Shows the picture for a frame number: 2.75 gives index floor(1.75) = 1, the second picture.
// Numbers below 2 give the first picture, numbers past the end the last.
void VorSprite::gotoFrame(double frame) {
    if (!_currentAnimation) return;
    const auto& frames = *_currentAnimation->frames;
    if (frames.empty()) return;
    int32_t last = int32_t(std::min<size_t>(totalFrames, frames.size())) - 1;
    // Clamped while still a double: a NaN or huge frame number must not reach the int conversion.
    double wanted = std::floor(frame - 1);
    int32_t index = wanted >= 1 ? int32_t(std::min(wanted, double(std::max(last, int32_t(0))))) : 0;
    // The same picture is not copied again, so slow playback costs little and a fill survives
    // while the index stays the same.
    if (index == _oldFrame) return;
    _pixels = frames[index];
    calcFrame();
    _oldFrame = index;
}

void VorSprite::animComplete() {
    // Stopped before the event goes out, so a listener that calls play keeps the sprite playing.
    if (!repeat) stop();
    eventAnimComplete.send();
}

bool VorSprite::onScreen() {
    VorPoint& p = _point;
    getScreenPosition(&p);
    const VorRect& b = _boundsRect;
    if (p.x - b.x < 0 || p.x - b.x - b.width > VorG::width || p.y - b.y < 0 ||
        p.y - b.y - b.height > VorG::height)
        return false;
    return true;
}

void VorSprite::renderSprite() {
    if (!_pixels || !_framePixels || !VorG::buffer) return;
    if (culling && !onScreen()) return;
    VorPoint dest = getScreenPosition(&_point);
    dest.x += offset.x;
    dest.y += offset.y;
    // An upright, unscaled frame without a blend is copied as runs at whole pixels. The floor puts
    // -0.5 at -1, where a plain int conversion would give 0.
    if (angle == 0 && scale.x == 1 && scale.y == 1 && !blend) {
        // Far off-screen positions (culling off) are clamped before the int conversion; the copy clips.
        int dx = int(std::clamp(std::floor(dest.x), -1e9, 1e9));
        int dy = int(std::clamp(std::floor(dest.y), -1e9, 1e9));
        frameRuns().copyTo(*VorG::buffer, dx, dy);
        return;
    }
    // Scales and turns around origin, then moves into place. At screen x 100 with offset -16,
    // dest.x is 84 and origin.x is 16, so the pivot lands on 100 at any angle or scale.
    _matrix.identity();
    _matrix.translate(-origin.x, -origin.y);
    _matrix.scale(scale.x, scale.y);
    if (angle != 0) _matrix.rotate(angle * 2 * PI / 360);
    _matrix.translate(dest.x + origin.x, dest.y + origin.y);
    // A blend other than overlay draws as normal, though still through the matrix.
    rt::BlendMode mode = blend && *blend == "overlay" ? rt::BlendMode::Overlay : rt::BlendMode::Normal;
    // The runs of the frame know where its picture lies; the turned draw skips the empty margins.
    VorG::buffer->draw(*_framePixels, _matrix, nullptr, mode, nullptr, smoothing, &frameRuns().contentRect());
}

const rt::RunBitmap& VorSprite::frameRuns() {
    if (_framePlain && _currentAnimation) {
        const auto& frames = *_currentAnimation->frames;
        size_t index = size_t(std::max(_oldFrame, int32_t(0)));
        // The pointer check matters after makeGraphic, which replaces _pixels but leaves
        // _currentAnimation set: the animation's runs would show the wrong picture.
        if (index < frames.size() && frames[index] == _pixels)
            if (const rt::RunBitmap* runs = _currentAnimation->runFrame(index)) return *runs;
    }
    if (_runDirty) {
        _runPixels = rt::RunBitmap(*_framePixels);
        _runDirty = false;
    }
    return _runPixels;
}

void VorSprite::calcFrame() {
    if (!_framePixels) return;
    // Each tint starts from the untouched picture; tinting _framePixels in place would compound,
    // with an alpha of 0.5 applied twice giving 0.25. Frames may differ in size, hence the new
    // bitmap.
    if (_pixels) {
        if (_framePixels->width() != _pixels->width() || _framePixels->height() != _pixels->height())
            _framePixels = std::make_shared<rt::Bitmap>(_pixels->width(), _pixels->height());
        _framePixels->copyPixels(*_pixels, _pixels->rect(), 0, 0, false);
    }
    if (_colorTransform) _framePixels->colorTransform(_framePixels->rect(), *_colorTransform);
    _runDirty = true;
    _framePlain = _pixels && !_colorTransform;
}

// Recomputes the bounds only after a change of size, scale or, with _allowTrueBounds, angle.
// _oldScale starts at 0 and scale at 1, so the first call with the default scale computes them.
void VorSprite::updateBounds() {
    if (width != _oldWidth || height != _oldHeight || scale.x != _oldScale.x || scale.y != _oldScale.y) {
        _rotatedRect.setAsRect(offset.x, offset.y, width, height, &scale);
        if (_allowTrueBounds) _rotatedRect.setAngle(angle * PI / 180);
        _rotatedRect.getBoundsRect(_boundsRect);
        _oldWidth = width;
        _oldHeight = height;
        _oldScale.copyPoint(scale);
    } else if (_allowTrueBounds && angle != _oldAngle) {
        _rotatedRect.setAngle(angle * PI / 180);
        _rotatedRect.getBoundsRect(_boundsRect);
        _oldAngle = angle;
    }
}

void VorSprite::updateColorTransform() {
    // White at full opacity changes nothing. With no transform, calcFrame marks the frame plain
    // and the shared runs can be used.
    if (_alpha == 1 && _color == 0xFFFFFF) {
        _colorTransform.reset();
    } else {
        _colorTransform = rt::ColorTransform::tint(_color, _alpha);
    }
    calcFrame();
}

void VorSprite::setAlpha(double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (value == _alpha) return;
    _alpha = value;
    updateColorTransform();
}

void VorSprite::setColor(uint32_t value) {
    value &= 0xFFFFFF;
    if (value == _color) return;
    _color = value;
    updateColorTransform();
}
