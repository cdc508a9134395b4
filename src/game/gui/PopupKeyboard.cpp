/*
 * Lays out a picture of a keyboard and lets the player choose one of its letters. A table built
 * once gives each key's kind, value and offset from the centre; show queues one step per key, and
 * makeKey turns the entry into a plain image or a button. A letter's index travels from the table
 * into both the button's tag and the event, and letterKey uses that tag to find the button again.
 */
#include "game/gui/PopupKeyboard.h"

#include "game/core/PlayerController.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/BasicAnimation.h"
#include "game/gui/KeyItem.h"
#include "game/gui/PrintTextAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <memory>

namespace {
constexpr uint32_t TEXT_COLOR = 0x86E3A9;
constexpr double KEY_STEP = 42;

// Offsets are in pixels from the screen's centre. The rows hold 28 decorative keys and 26 letters,
// 54 in all.
std::vector<PopupKeyboard::Key> buildPicture() {
    std::vector<PopupKeyboard::Key> keys;
    auto deco = [&](int frame, double x, double y) { keys.push_back({false, frame, x, y}); };
    auto letters = [&](int first, int last, double x0, double y) {
        // Letters stand 42 pixels apart, counted from the row's first: index 9 in the row starting
        // at -189 lands at -189 + 42 * 9 = 189. The three ranges must cover 0 to 25 without a gap
        // or overlap, since the index is what the event reports.
        for (int i = first; i <= last; ++i)
            keys.push_back({true, i, x0 + KEY_STEP * (i - first), y});
    };
    for (int f = 1; f <= 12; ++f)
        deco(f, -262 + KEY_STEP * (f - 1), -103);
    deco(13, -262, -67);
    letters(0, 9, -189, -51); // Q to P
    deco(14, 212, -67);
    deco(15, -262, -31);
    letters(10, 18, -174, -15); // A to L
    deco(16, 185, -31);
    deco(17, -262, 5);
    letters(19, 25, -189, 21); // Z to M
    deco(18, 86, 5);
    deco(19, 128, 5);
    deco(20, 170, 5);
    deco(21, 212, 5);
    // Frame 20 serves several blank places in the picture, so a decorative key's frame does not
    // identify it.
    deco(20, -262, 41);
    deco(22, -220, 41);
    deco(23, -175, 41);
    deco(24, -133, 41);
    deco(25, 137, 41);
    deco(26, 179, 41);
    deco(20, 224, 41);
    return keys;
}
} // namespace

const std::vector<PopupKeyboard::Key>& PopupKeyboard::picture() {
    static const std::vector<Key> keys = buildPicture();
    return keys;
}

PopupKeyboard::PopupKeyboard() : BasicPopup("PopupKeyboardBg_mc") {}

PopupKeyboard::~PopupKeyboard() = default;

void PopupKeyboard::show(Callback) {
    if (freed()) return;
    alpha = 1;
    if (_animation) _animation->show();
    const double cx = VorG::widthHalf, cy = VorG::heightHalf;
    _tm->addInstantTask([this, cx, cy] { makeLabel(cx, cy - 133, textOf("txt_select_a_key"), 16, TEXT_COLOR); });
    _tm->addPause(0.2);
    // The key is copied into its step, so the step does not depend on the loop variable.
    for (const Key& k : picture())
        _tm->addInstantTask([this, k] { makeKey(k); });
    _tm->addInstantTask([this, cx, cy] {
        makeAnimatedButton(cx, cy + 111, "BtnNo_mc", [this](AnimatedButton*) { hide(); });
    });
}

void PopupKeyboard::makeKey(const Key& k) {
    const double x = VorG::widthHalf + k.x, y = VorG::heightHalf + k.y;
    if (!k.letter) {
        auto item = std::make_unique<KeyItem>(k.value);
        item->x = x;
        item->y = y;
        own(std::move(item));
        return;
    }
    const int index = k.value;
    makeAnimatedButton(x, y, "BtnKey_mc", [this, index](AnimatedButton*) {
        // index is fixed when the button is made, but keyId is read at the click, so the opener's
        // latest value is sent. Sending comes before hide.
        eventKey.send({VorValue(double(keyId)), VorValue(double(index))});
        hide();
    });
    // Relies on makeAnimatedButton having just appended its button to _members; anything added in
    // between would make this cast wrong.
    auto* b = static_cast<AnimatedButton*>(_members.back());
    b->tag = index;
    auto label = std::make_unique<AnimatedLabel>(16);
    label->setText(PlayerController::getKeyChar(index));
    // The width is measured from the full letter before the typing animation is attached.
    label->setTextWidth(label->textWidth() + 6);
    label->setAnimation(std::make_unique<PrintTextAnimation>());
    b->addLabel(std::move(label), 0, -1);
    b->getLabel()->show();
}

void PopupKeyboard::free() {
    if (freed()) return;
    BasicPopup::free();
    eventKey.clear();
}

AnimatedButton* PopupKeyboard::letterKey(int index) const {
    // Labels and decorative keys fail the cast, and the art name rules out the close button, whose
    // tag could otherwise match. The result is null until the key's step has run.
    for (BasicElement* m : _members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnKey_mc" && b->tag == index) return b;
    return nullptr;
}

AnimatedButton* PopupKeyboard::closeButton() const {
    for (BasicElement* m : _members)
        if (auto* b = dynamic_cast<AnimatedButton*>(m); b && b->art() == "BtnNo_mc") return b;
    return nullptr;
}
