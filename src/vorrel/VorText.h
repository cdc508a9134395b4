#pragma once
// A text object: the text is laid out by a text field of the runtime (word
// wrapped at the width last given to setSize), rendered into a bitmap and
// copied into the screen buffer like a tile.
#include "runtime/Bitmap.h"
#include "vorrel/VorObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class TextField;
}

class VorText : public VorObject {
public:
    // fontName: "system" (the monospaced face), "Bold", "Mono" or any other for the
    // regular face; size in pixels; color 0xRRGGBB. Every font is embedded.
    explicit VorText(const std::string& fontName, int size = 8, uint32_t color = 0xFFFFFF,
                     bool embedFonts = true);
    ~VorText() override;

    // With autoSize, setText fits width and height to the text.
    bool autoSize = true;

    virtual void setSize(double width, double height);
    virtual void setColor(uint32_t color);
    virtual void setText(const std::string& text);
    virtual std::string getText() const { return _text; }
    void render() override;

    const rt::Bitmap* pixels() const { return _pixels.get(); }
    const rt::TextField& textField() const { return *_textField; }

protected:
    virtual void resetHelpers();
    virtual void calcFrame();
    virtual void renderText();

private:
    // The text broken into lines no wider than the field.
    std::string wrapped(const std::string& text) const;

    std::unique_ptr<rt::TextField> _textField;
    std::unique_ptr<rt::Bitmap> _pixels;
    rt::IntRect _copyRect;
    std::string _text;
    double _fieldWidth = 100, _fieldHeight = 16;
};
