#pragma once
// The frame every overlay window shares: a black background of opacity 0.7, a
// title strip of 14 pixels (opacity 0.9) with the title in white and a close
// mark "X" in 0xC7A863, and dragging by the strip. Coordinates are screen pixels.
#include <cstdint>
#include <string>

namespace rt {
class Bitmap;
}

class VorDebugger;

class VorDebugWindow {
public:
    static constexpr int TITLE_HEIGHT = 14;
    static constexpr uint32_t TITLE_COLOR = 0xFFFFFF;
    static constexpr uint32_t CLOSE_COLOR = 0xC7A863;
    static constexpr uint32_t LABEL_COLOR = 0x5E5F5F;

    VorDebugWindow(VorDebugger* parentWindow, std::string title, double x, double y, double width,
                   double height);
    virtual ~VorDebugWindow() = default;

    double x, y, width, height;
    std::string title;

    // Putting the window on the bar (on top of the other windows) and taking it off.
    virtual void show();
    virtual void hide();
    bool isVisible() const { return _isVisible; }

    // A press less than 14 pixels below the top edge starts a drag (a press on the close mark
    // closes the window instead); true when the press was on the window.
    virtual bool mouseDown(double screenX, double screenY);
    // A release over the window ends a drag.
    virtual void mouseUp(double screenX, double screenY);
    bool contains(double screenX, double screenY) const;
    bool dragging() const { return _dragging; }
    // While a drag lasts, the top-left corner follows the pointer.
    void followPointer(double screenX, double screenY);

    // Paints the frame and the content (drawContent) into the target.
    void draw(rt::Bitmap& target);

protected:
    virtual void drawContent(rt::Bitmap& target) = 0;

    VorDebugger* _parent;
    bool _isVisible = false;
    bool _dragging = false;
    double _grabX = 0, _grabY = 0;
};
