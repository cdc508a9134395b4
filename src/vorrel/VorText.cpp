/*
 * Keeps a rendered picture of its text, so drawing a frame is a single bitmap copy. setText wraps
 * the string, hands it to the field, resizes the object if autoSize is set, and renders into
 * _pixels; setColor renders again because the colour is part of that picture. The wrap width lives
 * in _fieldWidth, apart from width, since auto size overwrites width with the measured text.
 */
#include "vorrel/VorText.h"

#include "runtime/TextField.h"
#include "runtime/TextRenderer.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>

namespace {
rt::FontFace faceOf(const std::string& fontName) {
    if (fontName == "system") return rt::FontFace::Mono;
    return rt::TextRenderer::faceByName(fontName);
}
} // namespace

VorText::VorText(const std::string& fontName, int size, uint32_t color, bool embedFonts)
    : _textField(std::make_unique<rt::TextField>()) {
    (void)embedFonts; // every font of the runtime is embedded
    _textField->setFont(faceOf(fontName));
    _textField->setSize(size);
    _textField->setTextColor(color);
    // Virtual calls made in a constructor run this class's versions; this one also creates
    // _pixels.
    setSize(100, 16);
}

// Defined here because deleting the field needs its full type, which the header only declares.
VorText::~VorText() = default;

void VorText::setSize(double w, double h) {
    width = w;
    height = h;
    _fieldWidth = w;
    _fieldHeight = h;
    _textField->boxWidth = std::max(0.0, w);
    _textField->boxHeight = std::max(0.0, h);
    _textField->setText(wrapped(_text));
    resetHelpers();
}

void VorText::setColor(uint32_t color) {
    _textField->setTextColor(color);
    renderText();
}

std::string VorText::wrapped(const std::string& text) const {
    // Word wrap at the field's width: a line breaks before the word that would pass it; a
    // single word longer than the line stays whole.
    rt::TextRenderer r(_textField->font(), _textField->size());
    std::string out, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        const std::string para =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        line.clear();
        size_t at = 0;
        // The <= keeps a trailing space: "a " ends in an empty word, which is joined on as "a "
        // again. Leading spaces drop out, since an empty line takes the next word without one.
        while (at <= para.size()) {
            size_t sp = para.find(' ', at);
            std::string word = para.substr(at, sp == std::string::npos ? std::string::npos : sp - at);
            std::string candidate = line.empty() ? word : line + " " + word;
            // Leaves 4 pixels of the width free, the same 4 that setText adds to a measured width:
            // in a field of 100 a line may reach 96, and a candidate of 97 breaks.
            if (!line.empty() && r.textWidth(candidate) > _fieldWidth - 4) {
                out += line + "\n";
                line = word;
            } else {
                line = candidate;
            }
            if (sp == std::string::npos) break;
            at = sp + 1;
        }
        out += line;
        if (end == std::string::npos) break;
        out += "\n";
        start = end + 1;
    }
    return out;
}

void VorText::setText(const std::string& text) {
    _text = text;
    // The field keeps the width of setSize and wraps there; auto size changes only the object.
    _textField->boxWidth = 0;
    _textField->boxHeight = 0;
    _textField->setText(wrapped(text));
    if (autoSize) {
        width = _textField->textWidth() + 4;
        height = _textField->textHeight();
        resetHelpers();
    }
    _textField->boxWidth = std::max(0.0, _fieldWidth);
    _textField->boxHeight = autoSize ? 0 : std::max(0.0, _fieldHeight);
    renderText();
}

void VorText::resetHelpers() {
    if (width <= 0) width = 1;
    if (height <= 0) height = 1;
    _copyRect = {0, 0, int(width), int(height)};
    // At least 1 by 1: a width of 0.5 passes the check above but becomes 0 as an int.
    const int w = std::max(1, int(width)), h = std::max(1, int(height));
    if (!_pixels || _pixels->width() != w || _pixels->height() != h)
        _pixels = std::make_unique<rt::Bitmap>(w, h);
}

void VorText::calcFrame() {
    if (!_pixels) return;
    // The bitmap is reused while its size holds, so the old text must be wiped first.
    _pixels->fill(0);
    _textField->draw(*_pixels, rt::Matrix(), 1, rt::BlendMode::Normal);
}

void VorText::renderText() {
    calcFrame();
}

void VorText::render() {
    if (!_pixels || !VorG::buffer) return;
    if (culling && !onScreen()) return;
    const VorPoint p = VorObject::getScreenPosition();
    // Fractional screen positions land on the pixel below them.
    VorG::buffer->copyPixels(*_pixels, _copyRect, VorMath::floor(p.x), VorMath::floor(p.y), true);
}
