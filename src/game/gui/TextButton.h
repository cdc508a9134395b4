#pragma once
// A button with an event: its art clip (given by the owner, centred on the button's
// origin) and TextLabel captions that turn 0xFFF000 while hovered. A click is a release
// over it while a press is held; leaving keeps the press. Showing types the captions in
// first and fades the art in after the first caption; the animation it is given is bound
// to the art, not to the button.
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class MovieClip;
}
class TextLabel;

class TextButton : public BasicElement {
public:
    static constexpr uint32_t COLOR_OVER = 0xFFF000;
    static constexpr uint32_t COLOR_REST = 0x7EE1A1;

    explicit TextButton(std::unique_ptr<rt::MovieClip> art, std::unique_ptr<TextLabel> label = nullptr,
                        double labelOffsetY = 0);
    ~TextButton() override;

    uint32_t tag = 0;
    VorEvent eventClick; // sent with the button

    void addLabel(std::unique_ptr<TextLabel> label, double offsetY = 0);
    void setAnimation(std::unique_ptr<BasicAnimation> animation) override;
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool enable() const { return _enable; }
    void setEnable(bool v);

    rt::MovieClip* sprite() const { return _sprite.get(); }
    TextLabel* getLabel(size_t index = 0) const;
    bool isOver() const { return _isOver; }
    bool isDown() const { return _isDown; }

private:
    struct Caption {
        std::unique_ptr<TextLabel> label;
        double restY;
    };
    void showArt();
    void ensureFade();
    void refresh();

    std::unique_ptr<rt::MovieClip> _sprite;
    std::vector<Caption> _labels;
    bool _isOver = false, _isDown = false, _enable = false;
};
