#include "game/gui/GuiFonts.h"

#include "runtime/TextField.h"

#include <cmath>

std::unique_ptr<rt::TextField> GuiFonts::makeField(int size, uint32_t colour, const std::string& font) {
    auto f = std::make_unique<rt::TextField>();
    f->setFont(font == "system" ? rt::FontFace::Mono : font == "second" ? rt::FontFace::Second : rt::FontFace::Main);
    f->setSize(size);
    f->setTextColor(colour);
    f->boxHeight = std::floor(size * 1.5);
    f->mouseEnabled = false;
    return f;
}
