#pragma once
// A single-line text label: a text field above a layer of filled rectangles (the
// typewriter's caret). It ignores the pointer. Shown with its animation (a fade unless the
// owner binds another, as a typewriter); a show while shown is ignored and its callback
// never runs.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Shape;
class TextField;
} // namespace rt

class TextLabel : public BasicElement {
public:
    static constexpr const char* SYSTEM = "system";
    static constexpr const char* DEFAULT = "main";
    static constexpr const char* SECOND = "second";

    explicit TextLabel(int size, uint32_t colour = 0x7EE1A1, const std::string& font = DEFAULT);
    ~TextLabel() override;

    // Owners set its text and its box width directly.
    rt::TextField* textField = nullptr;
    int fontSize;
    uint32_t fontColor;

    rt::Shape* caretLayer() const { return _caret.get(); }

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    // Empties the text and clears the shown flag (display visibility and opacity stay), so
    // that the label can be typed again.
    void reset();
    // Opacity 0.5 while ghost; text colour 0xFF18A9 while disabled, else 0x82E2A5.
    bool ghost() const { return _ghost; }
    void setGhost(bool v);
    bool disable() const { return _disable; }
    void setDisable(bool v);
    void free() override;

private:
    void apply();

    std::unique_ptr<rt::Shape> _caret;
    std::unique_ptr<rt::TextField> _field;
    bool _disable = false, _ghost = false;
};
