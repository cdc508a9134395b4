#pragma once
// The menu button: a clip of three frames (1 normal, 2 hover, 3 pressed) and, for a clip of
// exactly four frames, a glow copy of frame 4 beneath it in the overlay blend that jitters
// sideways. A click is a release while a press made over it is held; leaving drops the
// press. Captions are AnimatedLabels that light up with the hover and sink 2 pixels while
// pressed. Fades in to the opacity it has when shown (0.5 while disabled).
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
struct MouseEvent;
} // namespace rt
class AnimatedLabel;
class VorTaskManager;

class AnimatedButton : public BasicElement {
public:
    using Handler = std::function<void(AnimatedButton*)>;

    explicit AnimatedButton(const std::string& art);
    ~AnimatedButton() override;

    Handler onClick, onOver, onOut;
    std::optional<std::string> hint; // shown in the screen's hint line on hover
    int32_t tag = -1;                // free for the owner

    // Replaces the art (and its glow copy).
    void recreate(const std::string& art);
    // The class name of the art shown now.
    const std::string& art() const { return _art; }
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    void addLabel(std::unique_ptr<AnimatedLabel> label, double offsetY = 0, double offsetX = 0);
    // The caption at the index (-1: the first), or nullptr.
    AnimatedLabel* getLabel(int index = -1) const;

    bool enable() const { return _enable; }
    void setEnable(bool v);

    rt::MovieClip* sprite() const { return _sprite.get(); }
    rt::MovieClip* glow() const { return _blink.get(); }
    bool isOver() const { return _isOver; }
    bool isDown() const { return _isDown; }

private:
    struct Caption {
        std::unique_ptr<AnimatedLabel> label;
        double restY;
    };
    void setPointer(bool on);
    void refresh();
    void onMouse(int kind);

    std::unique_ptr<rt::MovieClip> _sprite, _blink;
    std::string _art;
    std::unique_ptr<VorTaskManager> _tm;
    std::vector<Caption> _labels;
    int _blinkDelay = 0;
    bool _isOver = false, _isDown = false, _enable = true, _pointer = false;
    int _ids[4] = {0, 0, 0, 0};
};
