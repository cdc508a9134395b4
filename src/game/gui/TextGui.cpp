/*
 * Places a text field inside its clip by the measured width of the text. The constructor takes the
 * field's authored position and width as the box; after that, setText and setWidth both end in
 * place, which recomputes the field's x from the box.
 */
#include "game/gui/TextGui.h"

#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <algorithm>
#include <stdexcept>

namespace {
const char* artOf(uint32_t align) {
    return align == TextGui::ALIGN_RIGHT ? "TextGuiRight_mc" : "TextGuiLeft_mc";
}
} // namespace

TextGui::TextGui(uint32_t align) : TextGui(align, artOf(align)) {}

TextGui::TextGui(uint32_t align, const std::string& art)
    : _clip(GuiArt::make(art, 1)), _align(align == ALIGN_RIGHT ? ALIGN_RIGHT : ALIGN_LEFT) {
    _tf = dynamic_cast<rt::TextField*>(_clip->getChildByName("tf"));
    if (!_tf) throw std::runtime_error("TextGui - The clip \"" + art + "\" has no text field \"tf\".");
    // The box is read before place overwrites the field's own x and width; a field without a
    // positive width gets 60.
    _left = _tf->x;
    _width = _tf->boxWidth > 0 ? _tf->boxWidth : 60;
    addChild(_clip.get());
    mouseEnabled = false;
    mouseChildren = false;
    place();
}

TextGui::~TextGui() = default;

const std::string& TextGui::text() const {
    return _tf->text();
}

void TextGui::setText(const std::string& value) {
    _tf->setText(value);
    place();
}

void TextGui::setWidth(double width) {
    // Moves the left edge by the change in width: a box at 100 and 60 wide, set to 40, starts at
    // 120 and still ends at 160.
    if (_align == ALIGN_RIGHT) _left += _width - width;
    _width = std::max(0.0, width);
    place();
}

void TextGui::setColor(uint32_t rgb) {
    _tf->setTextColor(rgb);
}

uint32_t TextGui::color() const {
    return _tf->textColor();
}

double TextGui::textLeft() const {
    return _clip->x + _tf->x;
}

double TextGui::textRight() const {
    return textLeft() + std::min(double(_tf->textWidth()), _width);
}

void TextGui::place() {
    _tf->boxWidth = _width;
    // In a box from 120 to 160, text 25 wide starts at 135. Text wider than the box is counted as
    // 40 wide and starts at 120.
    if (_align == ALIGN_RIGHT)
        _tf->x = _left + _width - std::min(double(_tf->textWidth()), _width);
    else
        _tf->x = _left;
}
