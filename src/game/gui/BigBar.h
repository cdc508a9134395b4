#pragma once
// The big captioned bar of the heads-up display (the driven car, the companion, the capsule,
// the bosses; the congratulations screen's score): a red bar over an orange trail on a dark
// background and a caption left of it. Shown, it fades in by 0.1 of opacity a frame; hidden,
// it fades out as fast and then takes itself off its parent.
#include "game/gui/BasicElement.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class StatusBar;
class TextGui;
class VorTaskManager;

class BigBar : public BasicElement {
public:
    BigBar();
    ~BigBar() override;

    virtual void update(double value, double max);
    virtual void setCaption(const std::string& text);
    // Unless shown: fades in from the opacity it has; the callback runs at full opacity.
    void show(Callback callback = nullptr) override;
    // Unless hidden: fades out, leaves its parent, then the callback runs.
    void hide(Callback callback = nullptr) override;

    StatusBar* front() const { return _front.get(); }
    StatusBar* back() const { return _back.get(); }
    TextGui* caption() const { return _caption.get(); }

protected:
    // For stand-ins that replace every operation: builds no parts.
    struct NoParts {};
    explicit BigBar(NoParts);

private:
    bool fadeIn();
    bool fadeOut();

    std::unique_ptr<rt::MovieClip> _background;
    std::unique_ptr<StatusBar> _back, _front;
    std::unique_ptr<TextGui> _caption;
    std::unique_ptr<VorTaskManager> _tm;
};
