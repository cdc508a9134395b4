#pragma once
// A combo text ("double kill!", "headshot!"): a typed line in the highlight colour that
// drifts right for 3 seconds, then slows and fades out, and frees itself, telling the
// display that made it.
#include "runtime/DisplayObject.h"

#include <memory>
#include <string>

class GameGui;
class TextLabel;
class VorTaskManager;

class Motivator : public rt::DisplayObject {
public:
    static constexpr uint32_t COLOUR = 0xB8F930;
    static constexpr double MOVE_TIME = 3; // seconds of the steady drift

    // The display is told when the text frees itself (none: nobody is told).
    explicit Motivator(GameGui* display = nullptr);
    ~Motivator() override;

    // Types the text in and starts the drift; only the first call counts.
    void show(const std::string& text);
    // Clears the queue, frees the label, detaches and tells the display (removeMoti).
    // Once; later calls do nothing.
    void free();

    bool freed() const { return _freed; }
    bool isVisible() const { return _visible; }
    TextLabel* label() const { return _label.get(); }
    // The whole text (the label holds what is typed so far).
    const std::string& text() const { return _text; }
    double speed() const { return _speed; }

private:
    bool move();
    bool fade();

    GameGui* _display;
    std::unique_ptr<TextLabel> _label;
    std::unique_ptr<VorTaskManager> _tm;
    std::string _text;
    double _moveTime = 0;
    double _speed = 1; // pixels a frame
    bool _visible = false;
    bool _freed = false;
};
