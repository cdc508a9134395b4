#pragma once
// A text clip of the heads-up display: a clip holding a text field named "tf" that carries
// the font, size and colour. A right-aligned text keeps its right end on the right edge of
// the field's box, a left-aligned one starts at its left edge.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

class TextGui : public rt::DisplayObject {
public:
    static constexpr uint32_t ALIGN_RIGHT = 1; // TextGuiRight_mc
    static constexpr uint32_t ALIGN_LEFT = 2;  // TextGuiLeft_mc, also for any other value

    explicit TextGui(uint32_t align = ALIGN_RIGHT);
    // Another text clip with a field "tf" (the weapon bar's counters); throws when the clip
    // has no such field.
    TextGui(uint32_t align, const std::string& art);
    ~TextGui() override;

    const std::string& text() const;
    void setText(const std::string& value);
    // The field's width; a right-aligned field keeps its right edge.
    void setWidth(double width);
    void setColor(uint32_t rgb);
    uint32_t color() const;

    uint32_t align() const { return _align; }
    rt::TextField* field() const { return _tf; }
    // The left and right ends of the text as drawn, in this object's pixels.
    double textLeft() const;
    double textRight() const;

private:
    void place();

    std::unique_ptr<rt::MovieClip> _clip;
    rt::TextField* _tf = nullptr;
    uint32_t _align;
    double _left = 0, _width = 0; // the field's box in the clip
};
