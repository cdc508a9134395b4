/*
 * Shows one bitmap that is either borrowed or shared. Drawing and measuring read only _bitmap;
 * _kept just holds shared ownership so that the pointer stays valid, and draw chooses between a
 * plain copy and the general matrix path.
 */
#include "runtime/BitmapView.h"

#include <cmath>

namespace rt {

BitmapView::BitmapView(const Bitmap* bitmap, bool opaque) : opaque(opaque), _bitmap(bitmap) {}

BitmapView::BitmapView(std::shared_ptr<const Bitmap> bitmap, bool opaque) : opaque(opaque) {
    setBitmap(std::move(bitmap));
}

void BitmapView::setBitmap(const Bitmap* bitmap) {
    _kept.reset();
    _bitmap = bitmap;
}

void BitmapView::setBitmap(std::shared_ptr<const Bitmap> bitmap) {
    // Taken before the move, which leaves the parameter null.
    _bitmap = bitmap.get();
    _kept = std::move(bitmap);
}

ClipBox BitmapView::localBounds() const {
    ClipBox b;
    if (_bitmap && !_bitmap->empty()) {
        b.addPoint(0, 0);
        b.addPoint(_bitmap->width(), _bitmap->height());
    }
    return b;
}

void BitmapView::draw(Bitmap& target, const Matrix& m, double alpha, BlendMode blend) {
    if (!_bitmap || _bitmap->empty()) return;
    bool plain = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
                 m.ty == std::floor(m.ty) && alpha >= 1 && blend == BlendMode::Normal;
    // The range test keeps the casts to int defined: huge or infinite offsets equal their own
    // floor, so they would otherwise pass as plain.
    if (plain && std::abs(m.tx) < 1e9 && std::abs(m.ty) < 1e9) {
        // The engine shows its screen buffer this way every frame.
        target.copyPixels(*_bitmap, _bitmap->rect(), int(m.tx), int(m.ty), !opaque);
        return;
    }
    ColorTransform ct;
    ct.alphaMultiplier = alpha;
    target.draw(*_bitmap, m, alpha < 1 ? &ct : nullptr, blend, nullptr, smoothing);
}

} // namespace rt
