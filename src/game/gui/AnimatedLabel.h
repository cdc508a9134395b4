#pragma once
// A single-line label that can also show a two-colour hover copy: two fields of its text,
// 0xFFE886 one pixel left and 0xE17EBE one pixel right, shown in place of the main field
// while hovered (only while canChangeState is set). Button captions are made of these.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Shape;
class TextField;
} // namespace rt

class AnimatedLabel : public BasicElement {
public:
    static constexpr const char* SYSTEM = "system";
    static constexpr const char* DEFAULT = "main";
    static constexpr const char* SECOND = "second";
    static constexpr uint32_t HOVER_LEFT = 0xFFE886;
    static constexpr uint32_t HOVER_RIGHT = 0xE17EBE;

    explicit AnimatedLabel(int size = 8, uint32_t colour = 0x7EE1A1, const std::string& font = DEFAULT);
    ~AnimatedLabel() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    std::string text() const;
    void setText(const std::string& text);
    rt::TextField* textField() const { return _mainLabel.get(); }
    rt::Shape* caretLayer() const { return _caret.get(); }
    int fontSize() const { return _fontSize; }
    // Measured width of the text; setting it sets the width of the main field and the copies.
    double textWidth() const;
    void setTextWidth(double w);
    double textHeight() const;

    bool canChangeState() const { return _canChangeState; }
    void setCanChangeState(bool v);
    bool isOver() const { return _isOver; }
    void setIsOver(bool v);
    bool disable() const { return _disable; }
    void setDisable(bool v);

    // The hover copies, present only while canChangeState is set.
    rt::TextField* firstLabel() const { return _firstLabel.get(); }
    rt::TextField* secondLabel() const { return _secondLabel.get(); }

private:
    void refresh();

    int _fontSize;
    uint32_t _fontColor;
    std::string _fontName;
    std::unique_ptr<rt::Shape> _caret;
    std::unique_ptr<rt::TextField> _mainLabel, _firstLabel, _secondLabel;
    bool _canChangeState = false, _disable = false, _isOver = false;
};
