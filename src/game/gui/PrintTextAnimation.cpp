/*
 * Types by writing an ever longer piece of the text back into the label's own field. show takes
 * the full text out of that field, so it has to be set there beforehand. Typing and fading out
 * share the base's single step, while the caret blocks fade in a queue of their own, _tmDrawer,
 * and so finish even after the typing has stopped or a hide has begun.
 */
#include "game/gui/PrintTextAnimation.h"

#include "game/gui/AnimatedLabel.h"
#include "game/gui/TextLabel.h"
#include "runtime/PixelFont.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <utility>

namespace {

// Turns code points back into UTF-8 for the field. The text is cut between code points, so a
// letter of several bytes is never split. U+0416, for example, becomes 0xD0 0x96.
std::string utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// In pixels: the step from one character to the next, then the top and the size of the block.
struct CaretShape {
    double advance, y, width, height;
};

// The block of each typed size; other sizes type without a caret.
bool caretShape(int size, CaretShape& out) {
    switch (size) {
    case 8:
        out = {6, 3, 6, 7};
        return true;
    case 16:
        out = {12, 4, 12, 14};
        return true;
    case 24:
        out = {18, 8, 16, 15};
        return true;
    default:
        return false;
    }
}

} // namespace

PrintTextAnimation::PrintTextAnimation() : _tmDrawer(std::make_unique<VorTaskManager>()) {}

PrintTextAnimation::~PrintTextAnimation() = default;

void PrintTextAnimation::init(rt::DisplayObject* target) {
    // Cleared first, so binding to an unsupported target keeps nothing of the previous one.
    _textField = nullptr;
    _caretLayer = nullptr;
    if (auto* t = dynamic_cast<TextLabel*>(target); t && t->textField) {
        _textField = t->textField;
        _caretLayer = t->caretLayer();
        _fontSize = t->fontSize;
    } else if (auto* a = dynamic_cast<AnimatedLabel*>(target)) {
        _textField = a->textField();
        _caretLayer = a->caretLayer();
        _fontSize = a->fontSize();
    }
    // A null target leaves the base unbound, and show and hide then return at once.
    BasicAnimation::init(_textField ? target : nullptr);
}

void PrintTextAnimation::show(Callback callback) {
    if (!initialized()) return;
    target()->visible = true;
    // On a restart during typing the field holds just the typed part, so the caller has to set the
    // full text again.
    _text = rt::PixelFont::decode(_textField->text());
    _textField->setText("");
    _charIndex = 0;
    _typing = true;
    runStep([this] { return printStep(); });
    _callback = std::move(callback);
}

void PrintTextAnimation::hide(Callback callback) {
    if (!initialized()) return;
    _typing = false; // the caret drawer finishes on its own
    runStep([this] { return fadeOut(); });
    _callback = std::move(callback);
}

void PrintTextAnimation::free() {
    if (_tmDrawer) _tmDrawer->clear();
    _caret.clear();
    _textField = nullptr;
    _caretLayer = nullptr;
    BasicAnimation::free();
}

bool PrintTextAnimation::printStep() {
    if (!target() || !_textField) return true;
    // Checked before typing, so an empty text finishes on its first step.
    if (_charIndex >= _text.size()) {
        _typing = false;
        return finishStep();
    }
    _textField->setText(utf8(_text.substr(0, _charIndex + 1)));
    CaretShape c{};
    if (caretShape(_fontSize, c)) {
        // At size 16 the third character (index 2) puts its block at 2 + 12 * 2 = 26.
        _caret.push_back({2 + c.advance * double(_charIndex), 1, true});
        caretPass();
        // A size of 1 means the list was empty and no drawer is at work. Later blocks join the
        // list and are served by the same task.
        if (_caret.size() == 1) _tmDrawer->addTask([this] { return !caretPass(); });
    }
    ++_charIndex;
    return false;
}

bool PrintTextAnimation::caretPass() {
    if (!_caretLayer || !_textField) return false;
    // Wiped before the blocks are looked at, so the pass that finds none visible also removes the
    // last one drawn.
    _caretLayer->clear();
    CaretShape c{};
    caretShape(_fontSize, c);
    bool any = false;
    for (auto& b : _caret) {
        if (!b.visible) continue;
        any = true;
        if (b.alpha > 0) _caretLayer->fillRect(b.x, c.y, c.width, c.height, _textField->textColor(), b.alpha);
        b.alpha -= 0.1;
        if (b.alpha <= 0) {
            b.alpha = 0;
            b.visible = false;
        }
    }
    // Spent blocks stay in the list until all are spent; emptying it lets the next character start
    // a new drawer.
    if (!any) _caret.clear();
    return any;
}

bool PrintTextAnimation::fadeOut() {
    rt::DisplayObject* t = target();
    if (!t) return true;
    t->alpha -= 8 * VorG::elapsed;
    if (t->alpha > 0) return false;
    // Alpha stays at 0, and show here does not raise it, so the owner has to set it before showing
    // the label again.
    t->alpha = 0;
    t->visible = false;
    return finishStep();
}
