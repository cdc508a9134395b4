#pragma once
// The typewriter: types a label's text in, one character a frame, with a fading caret
// block behind the newest character (at sizes 8, 16 and 24, whose characters advance 6, 12
// and 18 pixels). A text of n characters takes n frames; the step after the last calls
// back. Hiding stops the typing where it is and fades the label out (0.25 s from 1).
// Binds only to a TextLabel or an AnimatedLabel; bound to anything else it does nothing.
#include "game/gui/BasicAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class Shape;
class TextField;
} // namespace rt

class PrintTextAnimation : public BasicAnimation {
public:
    struct CaretBlock {
        double x;
        double alpha;
        bool visible;
    };

    PrintTextAnimation();
    ~PrintTextAnimation() override;

    void init(rt::DisplayObject* target) override;
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    const std::vector<CaretBlock>& caret() const { return _caret; }
    bool typing() const { return _typing; }

private:
    bool printStep();
    bool fadeOut();
    // Draws every visible block and fades it by 0.1; false when none was visible.
    bool caretPass();

    rt::TextField* _textField = nullptr;
    rt::Shape* _caretLayer = nullptr;
    int _fontSize = 0;
    std::u32string _text;
    size_t _charIndex = 0;
    bool _typing = false;
    std::vector<CaretBlock> _caret;
    std::unique_ptr<VorTaskManager> _tmDrawer;
};
