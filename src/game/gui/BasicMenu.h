#pragma once
// The base of every screen and overlay: a task queue of its own on which the screen lays
// out its content step by step, the elements it made (`members`, freed with it), a hint
// line, and the factories of the common widgets.
//
// The contract the screen flow relies on: show(callback) and hide(callback) queue the
// callback behind every step the screen queued before, so it runs exactly once, at the
// queue's turn, never inside the call; free drops a callback still queued.
#include "game/gui/AnimatedButton.h"
#include "game/gui/BasicAnimation.h"
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnimatedLabel;
class VorTaskManager;

class BasicMenu : public BasicElement {
public:
    static constexpr uint32_t ALIGN_LEFT = 1;
    static constexpr uint32_t ALIGN_CENTER = 2;
    static constexpr uint32_t ALIGN_RIGHT = 3;

    BasicMenu();
    ~BasicMenu() override;

    int32_t screenId = -1; // the screen's id in the screen flow; overlays keep -1
    std::vector<BasicElement*> members;

    // Frees every member, empties members, clears the queue (dropping a queued callback),
    // takes the screen off its parent and drops the hint line. Not shown again.
    void free() override;
    // With a callback, append it to the queue; without one, nothing.
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;

    // A typed-in TextLabel (font "main") at x (its left edge, centre or right edge) and y;
    // true, so that it can be queued as a plain task too.
    bool makeLabel(double x, double y, const std::string& text, int size = 8, uint32_t colour = 0x86E3A9,
                   std::unique_ptr<BasicAnimation> animation = nullptr, uint32_t align = ALIGN_LEFT);
    void makeAnimatedButton(double x, double y, const std::string& art, AnimatedButton::Handler onClick,
                            std::optional<std::string> hint = std::nullopt);
    // On the screen flow's display the logo goes into the backdrop's logo layer, beneath
    // the screens; elsewhere it is shown nowhere.
    void makeAnimatedLogo(double x, double y, const std::string& art, std::function<void()> onClick = nullptr);
    void makeDecorationLine(double x, double y, int frame);
    // Clears the click listeners of every TextButton member.
    void removeHandlers();
    // count typed hint labels at heightHalf + offsetY, display-hidden.
    void createHints(int count = 3, double offsetY = 223);
    void onButtonCreated(AnimatedButton* button);
    void onButtonOver(AnimatedButton* button);
    void onButtonOut(AnimatedButton* button);
    // Types the text into the first hint label that is not display-visible; nothing when
    // all are.
    void showHint(const std::string& text);
    // Fades out every hint label that is display-visible at opacity exactly 1.
    void hideHint();

    VorTaskManager* tm() const { return _tm.get(); }
    bool freed() const { return _freed; }
    const std::vector<AnimatedLabel*>& hints() const { return _hints; }

    // Where makeAnimatedLogo puts logos of screens on the screen flow's display (the
    // backdrop's logo layer), and the display that counts as the flow's; set by the flow.
    static rt::DisplayObject* logoLayer;
    static rt::DisplayObject* flowRoot;

protected:
    // Makes the element a member: owned by the screen, added to its display unless told not.
    template <class T> T* own(std::unique_ptr<T> e, bool display = true) {
        T* p = e.get();
        if (display) addChild(p);
        _owned.push_back(std::move(e));
        members.push_back(p);
        return p;
    }

    std::unique_ptr<VorTaskManager> _tm;
    std::unique_ptr<VorTaskManager> _retired; // the queue of the screen before it was freed
    std::vector<AnimatedLabel*> _hints;
    bool _freed = false;

private:
    std::vector<std::unique_ptr<BasicElement>> _owned;
};
