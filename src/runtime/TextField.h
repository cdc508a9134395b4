#pragma once
// A text field of the display tree: UTF-8 text (Latin and Cyrillic) in one of the embedded
// fonts, drawn from a bitmap that is made again only when the text or its look changes.
#include "runtime/DisplayObject.h"
#include "runtime/Fonts.h"

#include <string>

namespace rt {

class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return _text; }
    void setText(const std::string& text);
    FontFace font() const { return _font; }
    void setFont(FontFace face);
    int size() const { return _size; } // pixels
    void setSize(int size);
    uint32_t textColor() const { return _color; } // 0xRRGGBB
    void setTextColor(uint32_t rgb);
    // The field's box in local pixels from (0, 0); 0 means as large as the text.
    double boxWidth = 0, boxHeight = 0;

    // The size of the text as drawn (lines stacked at the font's line height).
    int textWidth() const;
    int textHeight() const;

    ClipBox localBounds() const override;
    bool hitTestLocal(double localX, double localY) const override;
    void draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) override;

private:
    const Bitmap& picture() const;

    std::string _text;
    FontFace _font = FontFace::Regular;
    int _size = 12;
    uint32_t _color = 0;
    mutable Bitmap _picture;
    mutable bool _dirty = true;
};

} // namespace rt
