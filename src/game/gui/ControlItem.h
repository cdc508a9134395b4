#pragma once
// A numbered callout: the line of DecInfatrymanLine_mc at one of eight directions, with a
// caption above a value. At frames 1 to 4 the texts end left of the origin, at 5 to 8
// they start there. Fades in as a whole, then types both texts in; runs no callbacks.
#include "game/gui/BasicElement.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class TextLabel;

class ControlItem : public BasicElement {
public:
    static constexpr const char* ART = "DecInfatrymanLine_mc";

    explicit ControlItem(int frame);
    ~ControlItem() override;

    void init(const std::string& caption, const std::string& value);
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    TextLabel* titleText() const { return _titleText.get(); }
    TextLabel* valueText() const { return _valueText.get(); }
    rt::MovieClip* sprite() const { return _sprite.get(); }

private:
    int _frame;
    std::unique_ptr<rt::MovieClip> _sprite;
    std::unique_ptr<TextLabel> _titleText, _valueText;
};
