#pragma once
// A display object that shows a bitmap with its top-left at the local origin.
#include "runtime/DisplayObject.h"

#include <memory>

namespace rt {

class BitmapView : public DisplayObject {
public:
    BitmapView() = default;
    // Shows a bitmap owned elsewhere; it must outlive the view or be replaced first.
    explicit BitmapView(const Bitmap* bitmap, bool opaque = false);
    // Shows a bitmap the view keeps alive.
    explicit BitmapView(std::shared_ptr<const Bitmap> bitmap, bool opaque = false);

    const Bitmap* bitmap() const { return _bitmap; }
    void setBitmap(const Bitmap* bitmap);
    void setBitmap(std::shared_ptr<const Bitmap> bitmap);

    // Bilinear sampling when the view is scaled or turned.
    bool smoothing = false;
    // A promise that every pixel of the bitmap is opaque: shown untransformed at
    // whole pixels with full alpha, the rows are then copied without blending.
    bool opaque = false;

    ClipBox localBounds() const override;
    void draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) override;

private:
    const Bitmap* _bitmap = nullptr;
    std::shared_ptr<const Bitmap> _kept;
};

} // namespace rt
