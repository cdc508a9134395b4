#pragma once
// The on-screen keyboard of the controls screen: the 26 letters among decorative keys on a
// panel, over a dimmer that catches the pointer. A letter sends eventKey with the slot being
// rebound and the letter's index in PlayerController::KEYS, then closes; the close button
// only closes. Closing fades the whole popup out (a quarter of a second), and then it frees
// itself.
#include "game/gui/AnimatedButton.h"
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class VorTaskManager;

class PopupKeyboard : public BasicElement {
public:
    PopupKeyboard();
    ~PopupKeyboard() override;

    int32_t keyId = 0; // the slot being rebound, set by the opener
    VorEvent eventKey; // (keyId, letter index)

    // One key of the picture, from the screen's centre: a letter (its index in KEYS) or a
    // decorative key (its frame).
    struct Key {
        bool letter;
        int value;
        double x, y;
    };
    // The keyboard picture in reading order, row by row, left to right.
    static const std::vector<Key>& picture();

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool makeLabel(double x, double y, const std::string& text, int size, uint32_t colour);
    void makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick);

    const std::vector<BasicElement*>& members() const { return _members; }
    // The letter key of the index, once made.
    AnimatedButton* letterKey(int index) const;
    AnimatedButton* closeButton() const;
    bool freed() const { return _freed; }
    rt::MovieClip* dimmer() const { return _fade.get(); }

private:
    void makeKey(const Key& key);

    std::unique_ptr<rt::MovieClip> _fade, _bg;
    std::unique_ptr<VorTaskManager> _tm;
    std::vector<BasicElement*> _members;
    std::vector<std::unique_ptr<BasicElement>> _owned;
    bool _freed = false;
};
