#pragma once
// What the modal popups share: a full-screen dimmer (the backdrop art at 0.7) that catches the
// pointer, the popup's panel art at the screen's middle, a fade for showing and hiding, and
// the members the popup makes and owns, each shown as it is made (typed labels, buttons). Its
// task queue lays the members out one by one. Hiding hides them one after another, 0.1 s
// apart, while the whole fades out (a quarter of a second), and then the popup frees itself.
#include "game/gui/AnimatedButton.h"
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class VorTaskManager;

class BasicPopup : public BasicElement {
public:
    ~BasicPopup() override;

    void hide(Callback callback = nullptr) override;
    // Ends the queue, frees the members, takes the dimmer and the panel off and detaches.
    void free() override;

    bool makeLabel(double x, double y, const std::string& text, int size, uint32_t colour);
    void makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick);

    const std::vector<BasicElement*>& members() const { return _members; }
    bool freed() const { return _freed; }
    rt::MovieClip* dimmer() const { return _fade.get(); }

protected:
    explicit BasicPopup(const std::string& panelArt);

    // A member on the popup, owned by it.
    template <class T> T* own(std::unique_ptr<T> member) {
        T* p = member.get();
        addChild(p);
        _members.push_back(p);
        _owned.push_back(std::move(member));
        return p;
    }
    // The text of an id (a text that is no id is shown as it is).
    static std::string textOf(const std::string& id);

    std::unique_ptr<VorTaskManager> _tm;
    std::vector<BasicElement*> _members;

private:
    std::unique_ptr<rt::MovieClip> _fade, _bg;
    std::vector<std::unique_ptr<BasicElement>> _owned;
    bool _freed = false;
};
