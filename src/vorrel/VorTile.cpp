/*
 * Draws one fixed picture, choosing at render time between the original in _pixels and a tinted
 * copy in _framePixels. setPixels and the tint setters rebuild or drop that copy at once, so
 * drawing needs no colour work.
 */
#include "vorrel/VorTile.h"

#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/debug/VorDrawer.h"

#include <algorithm>

VorTile::VorTile(double tx, double ty, double w, double h) : VorObject(tx, ty, w, h) {}

void VorTile::setPixels(std::unique_ptr<rt::Bitmap> bitmap) {
    _pixels = std::move(bitmap);
    // Uses the object's size, not the bitmap's, so width and height must be set before this call.
    _copyRect = {0, 0, int(width), int(height)};
    _framePixels.reset();
    if (_colorTransform) calcFrame();
}

void VorTile::setAlpha(double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (value == _alpha) return;
    _alpha = value;
    resetHelpers();
}

void VorTile::setColor(uint32_t value) {
    value &= 0xFFFFFF;
    if (value == _color) return;
    _color = value;
    resetHelpers();
}

void VorTile::resetHelpers() {
    if (_alpha != 1 || _color != 0xFFFFFF) {
        _colorTransform = rt::ColorTransform::tint(_color, _alpha);
    } else {
        _colorTransform.reset();
        _framePixels.reset();
    }
    calcFrame();
}

void VorTile::calcFrame() {
    if (!_colorTransform || !_pixels) return;
    if (!_framePixels || _framePixels->width() != _pixels->width() ||
        _framePixels->height() != _pixels->height())
        _framePixels = std::make_unique<rt::Bitmap>(_pixels->width(), _pixels->height());
    // Starts from the original each time, so successive tints do not compound.
    _framePixels->copyPixels(*_pixels, _pixels->rect(), 0, 0, false);
    _framePixels->colorTransform(_framePixels->rect(), *_colorTransform);
}

VorPoint VorTile::getScreenPosition(VorPoint* out) {
    // Position and scroll are floored apart, so tiles at whole positions with the same scroll
    // factor shift by the same whole number. Leaving roundingError aside, x 10.6 with a scroll of
    // -3.5 gives 10 - 4 = 6, not floor(7.1) = 7.
    VorPoint p(VorMath::floor(x + VorMath::roundingError) + VorMath::floor(VorG::scroll.x * scrollFactor.x),
               VorMath::floor(y + VorMath::roundingError) + VorMath::floor(VorG::scroll.y * scrollFactor.y));
    if (out) out->copyPoint(p);
    return p;
}

void VorTile::render() {
    renderSprite();
    if (VorG::debugDraw && VorG::debugDraw->drawTileBorders)
        VorG::debugDraw->drawBasicRectangle(x, y, width, height, onScreen() ? 0x838383 : 0x444444);
}

void VorTile::renderSprite() {
    if (!_pixels || !VorG::buffer) return;
    if (culling && !onScreen()) return;
    // Filled here in every case, because onScreen is skipped when culling is off.
    getScreenPosition(&_point);
    const rt::Bitmap& src = _framePixels ? *_framePixels : *_pixels;
    VorG::buffer->copyPixels(src, _copyRect, int(_point.x), int(_point.y), true);
}
