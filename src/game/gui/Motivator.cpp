/*
 * Runs a short-lived text through two queued steps: move carries it at a steady speed for a set
 * time, then fade slows and dims it until free takes it down. show fills the label and queues both
 * steps; the _visible and _freed flags make repeated calls return at once.
 */
#include "game/gui/Motivator.h"

#include "game/gui/GameGui.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

namespace {
// Characters, not bytes: the Russian texts are two bytes a letter.
size_t characters(const std::string& text) {
    // In UTF-8 a byte of the form 10xxxxxx continues a letter, so counting the other bytes counts
    // letters.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
// Steps of 1/35 s and 0.1 add up a hair short of their sums.
constexpr double EPS = 1e-9;
} // namespace

Motivator::Motivator(GameGui* display)
    : _display(display), _label(std::make_unique<TextLabel>(16, COLOUR)), _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    addChild(_label.get());
}

Motivator::~Motivator() {
    _tm->clear();
}

void Motivator::show(const std::string& text) {
    if (_visible || _freed) return;
    _visible = true;
    _text = text;
    _label->textField->setText(text);
    // Sized for the whole text before typing starts: 12 characters give 17 * 12 + 10 = 214 pixels.
    _label->textField->boxWidth = 17.0 * double(characters(text)) + 10;
    _label->setAnimation(std::make_unique<PrintTextAnimation>());
    _label->show();
    _tm->addTask([this] { return move(); });
    _tm->addTask([this] { return fade(); });
}

bool Motivator::move() {
    x += _speed;
    _moveTime += 2 * VorG::elapsed;
    return _moveTime >= MOVE_TIME - EPS;
}

bool Motivator::fade() {
    _speed *= 0.95;
    x += _speed;
    alpha -= 0.1;
    // Ten steps of 0.1 can leave a tiny remainder, which EPS treats as zero.
    if (alpha > EPS) return false;
    alpha = 0;
    free();
    return true;
}

void Motivator::free() {
    if (_freed) return;
    _freed = true;
    _tm->clear();
    _label->free();
    if (parent()) parent()->removeChild(this);
    if (_display) _display->removeMoti(this);
}
