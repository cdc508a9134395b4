#pragma once
// The base of every GUI element: a display container that shows and hides itself with an
// animation and reports, through one pending callback, when its appearance or
// disappearance is complete.
//
// Three visibilities are apart: the shown flag (isVisible, set when an element starts to
// show and cleared when it starts to hide), the display visibility (`visible`) and the
// opacity (`alpha`), which the animations change.
#include "runtime/DisplayObject.h"

#include <functional>
#include <memory>

class BasicAnimation;

class BasicElement : public rt::DisplayObject {
public:
    using Callback = std::function<void()>;

    BasicElement();
    ~BasicElement() override;

    // Releases the element; subclasses detach themselves and free their animation and parts.
    virtual void free();
    // Binds the animation (the element owns it) and calls its init with this element.
    virtual void setAnimation(std::unique_ptr<BasicAnimation> animation);
    BasicAnimation* getAnimation() const { return _animation.get(); }
    // The base only stores the callback, replacing a pending one.
    virtual void show(Callback callback = nullptr);
    virtual void hide(Callback callback = nullptr);
    // Calls the pending callback once, with no arguments, and forgets it.
    virtual void doCallback();
    virtual bool isVisible() const { return _visible; }

    // Takes the element off its parent's display (it stays with its owner).
    void detach();

protected:
    Callback _callback;
    std::unique_ptr<BasicAnimation> _animation;
    bool _visible = false;
};
