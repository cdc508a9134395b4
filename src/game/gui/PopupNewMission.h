#pragma once
// The achievement popup: the achievement's icon slides in from the left, its title and then
// its two-line description are typed in; five seconds later the popup sinks below the
// bottom edge while fading, and frees itself. While it runs, the display's isNewMission
// is set.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class GameGui;
class TextLabel;
class TextMemo;
class VorTaskManager;

class PopupNewMission : public BasicElement {
public:
    static constexpr uint32_t TITLE_COLOUR = 0xFA9A00;
    static constexpr uint32_t TEXT_COLOUR = 0xE8E4CB;
    static constexpr double ICON_START = -50; // where the icon slides in from
    static constexpr double SHOW_TIME = 5;    // seconds the whole popup stays

    // The popup of the achievement (0 to 9); the display's isNewMission follows it (none:
    // nothing is told).
    PopupNewMission(int32_t achievement, GameGui* display = nullptr);
    ~PopupNewMission() override;

    // Starts the timeline, once.
    void show(Callback callback = nullptr) override;
    // Starts the disappearance, once (the timeline calls it by itself).
    void hide(Callback callback = nullptr) override;
    // Frees the parts, detaches, clears the queue; clears isNewMission if it was set here.
    void free() override;

    bool freed() const { return _freed; }
    int32_t achievement() const { return _achievement; }
    rt::DisplayObject* icon() const { return _icon.get(); }
    TextLabel* title() const { return _title.get(); }
    TextMemo* description() const { return _description.get(); }

private:
    bool slideIcon();
    void startSink(bool cut);
    bool sink();
    void setNewMission(bool on);

    int32_t _achievement;
    GameGui* _display;
    std::unique_ptr<rt::DisplayObject> _icon;
    std::unique_ptr<TextLabel> _title;
    std::unique_ptr<TextMemo> _description;
    std::unique_ptr<VorTaskManager> _tm;
    bool _hiding = false;
    bool _freed = false;
};
