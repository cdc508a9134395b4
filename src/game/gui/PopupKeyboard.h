#pragma once
// The on-screen keyboard of the controls screen (BasicPopup): the 26 letters among decorative
// keys on a panel. A letter sends eventKey with the slot being rebound and the letter's index
// in PlayerController::KEYS, then closes; the close button only closes.
#include "game/gui/BasicPopup.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <vector>

class PopupKeyboard : public BasicPopup {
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
    void free() override;

    // The letter key of the index, once made.
    AnimatedButton* letterKey(int index) const;
    AnimatedButton* closeButton() const;

private:
    void makeKey(const Key& key);
};
