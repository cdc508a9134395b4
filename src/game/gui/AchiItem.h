#pragma once
// One achievement on the achievements screen: the earned icon, or the progress clip (at 0.3
// opacity, its frame following the percent) with the percent over it; the title and a
// two-line description, half transparent while not earned.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class TextLabel;
class TextMemo;
class VorTaskManager;

class AchiItem : public BasicElement {
public:
    static constexpr const char* ICON_ART = "AchiIcon_mc";
    static constexpr const char* PROGRESS_ART = "AchiProgress_mc";

    AchiItem();
    ~AchiItem() override;

    void init(int32_t id, bool earned, int32_t progress);
    // The clip fades in; 0.2 s later the title types in, 0.3 s after that the description.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool isCompleted() const { return _isCompleted; }
    rt::MovieClip* clip() const { return _clip.get(); }
    TextLabel* title() const { return _title.get(); }
    TextMemo* description() const { return _desc.get(); }
    // None once earned.
    TextLabel* percent() const { return _percent.get(); }

private:
    std::unique_ptr<rt::MovieClip> _clip;
    std::unique_ptr<FadeAnimation> _clipFade;
    std::unique_ptr<TextLabel> _title, _percent;
    std::unique_ptr<TextMemo> _desc;
    std::unique_ptr<VorTaskManager> _tm;
    bool _isCompleted = false;
};
