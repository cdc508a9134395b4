#pragma once
// The modal yes/no popup: a full-screen dimmer (the backdrop art at 0.7) that catches the
// pointer, a panel with two typed lines and the yes and no buttons. Yes sends eventYes and
// closes; no only closes. Closing fades it out (0.25 s) and then it frees itself. It runs
// no show or hide callback: owners learn the answer from eventYes only.
#include "game/gui/AnimatedButton.h"
#include "game/gui/BasicElement.h"
#include "vorrel/utils/VorEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class VorTaskManager;

class PopupConfirm : public BasicElement {
public:
    PopupConfirm();
    ~PopupConfirm() override;

    VorEvent eventYes;
    std::string line1, line2; // text ids (a text that is no id is shown as it is)

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    bool makeLabel(double x, double y, const std::string& text, int size, uint32_t colour);
    void makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick);

    const std::vector<BasicElement*>& members() const { return _members; }
    bool freed() const { return _freed; }
    rt::MovieClip* dimmer() const { return _fade.get(); }

private:
    std::unique_ptr<rt::MovieClip> _fade, _bg;
    std::unique_ptr<VorTaskManager> _tm;
    std::vector<BasicElement*> _members;
    std::vector<std::unique_ptr<BasicElement>> _owned;
    bool _freed = false;
};
