#pragma once
// The trophy presentation overlay: one instance for the run, put above the screen flow's
// display while it presents. It stops the world, darkens the screen, shows the trophy's
// icon with its title and description, waits for a key or a mouse button (presses in its
// first 1.5 seconds, while the texts come in, do not count), closes, starts the world
// again and, once off the display, calls onFinish once.
//
// The game makes it once at start-up (create), which also sets instance(); the flying
// trophy reaches it through getInstance(), none until then.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class MoveAnimation;
class ScaleAnimation;
class TextLabel;
class VorTaskManager;

class PresentMenu : public BasicMenu {
public:
    static constexpr uint32_t TEXT_COLOR = 0xE8E4CB;
    static constexpr const char* SOUND_PRESENT = "action_present_item";
    static constexpr double ICON_RISE = 35; // the icon stands this far above the screen's middle

    // Throws "PresentMenu is a Singleton class. Use getInstance() method." when the
    // overlay exists.
    PresentMenu();
    ~PresentMenu() override;

    // The one overlay, or none until the game has made it.
    static PresentMenu* getInstance() { return instance(); }
    static PresentMenu*& instance() {
        static PresentMenu* overlay = nullptr;
        return overlay;
    }
    // Makes the overlay once (later calls give the same one) and sets instance().
    static PresentMenu* create();
    // Destroys the overlay create made (at the end of the run, and in tests).
    static void destroyInstance();

    // Shows the trophy frame of the kind (401 to 410) and its texts.
    virtual void init(uint32_t kind);
    // Starts a presentation when none runs; the callback runs just after its closing began.
    void show(Callback callback = nullptr) override;
    // Closes a running presentation (the presentation does it itself when the wait ends).
    void hide(Callback callback = nullptr) override;
    // From show until the overlay is off the display again.
    bool isVisible() const override { return _isVisible; }
    void free() override {}

    // Called once when a presentation has closed, then cleared.
    std::function<void()> onFinish;

    bool isClosing() const { return _closing; }
    rt::MovieClip* icon() const { return _thingIcon.get(); }
    rt::MovieClip* effect() const { return _presentEffect.get(); }
    TextLabel* titleLabel() const { return _titleLabel.get(); }
    TextLabel* descLabel() const { return _descLabel.get(); }

protected:
    // For doubles: no art, not the overlay of the run.
    struct NoParts {};
    explicit PresentMenu(NoParts);

private:
    void finish();
    static void place(TextLabel* label, MoveAnimation* move, double y, double margin);

    bool _isVisible = false, _closing = false, _real = false;
    Callback _showCallback;
    std::unique_ptr<rt::MovieClip> _fade, _presentEffect, _thingIcon;
    std::unique_ptr<FadeAnimation> _fadeAnim;
    std::unique_ptr<ScaleAnimation> _thingAnimation;
    std::unique_ptr<TextLabel> _titleLabel, _descLabel;
    MoveAnimation* _titleMove = nullptr;
    MoveAnimation* _descMove = nullptr;
    std::unique_ptr<VorTaskManager> _effectTm;

    static bool _made;
};
