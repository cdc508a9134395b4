#pragma once
// The respawn popup at the bottom of the screen: "press [key] to respawn" on a dark
// plate. The plate fades in, then the key icon drops in, then the line; hiding reverses it
// and the popup frees itself when the plate has faded out.
//
// The line is centred on the popup's origin. The key icon stands in a gap of blanks
// between the line's two texts, at w1 + (icon width) / 2 + floor(-w / 2) - floor(-w1 / 2)
// (10 pixels less for the Russian icon), w1 being the width of the first text alone and w
// that of the whole line.
#include "game/gui/BasicElement.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class MoveAnimation;
class TextLabel;
class VorTaskManager;

class PopupRespawn : public BasicElement {
public:
    static constexpr uint32_t TEXT_COLOUR = 0xE8E4CB;
    static constexpr double DROP = 10; // how far the icon and the line move

    PopupRespawn();
    ~PopupRespawn() override;

    // Once; the callback runs when the line starts to come in.
    void show(Callback callback = nullptr) override;
    // Once; the callback runs when the popup has freed itself.
    void hide(Callback callback = nullptr) override;
    // Detaches and clears the queue; the popup is not shown again.
    void free() override;

    bool freed() const { return _freed; }
    rt::DisplayObject* background() const { return _background.get(); }
    rt::DisplayObject* icon() const { return _icon.get(); }
    TextLabel* label() const { return _label.get(); }
    int iconFrame() const { return _iconFrame; }
    // Where the line and the icon stand once shown.
    double labelX() const { return _labelX; }
    double iconX() const { return _iconX; }
    // The widths the layout was made from: the first text alone, and the whole line.
    double firstWidth() const { return _w1; }
    double lineWidth() const { return _w; }

private:

    std::unique_ptr<rt::DisplayObject> _background;
    std::unique_ptr<rt::DisplayObject> _icon;
    std::unique_ptr<TextLabel> _label;
    std::unique_ptr<MoveAnimation> _iconMove;
    std::unique_ptr<VorTaskManager> _tm;
    int _iconFrame = 1;
    double _labelX = 0, _iconX = 0, _w1 = 0, _w = 0;
    bool _shown = false, _hidden = false, _freed = false;
    bool _iconShown = false;
};
