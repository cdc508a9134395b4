#pragma once
// One entry of the inventory column: an icon of the kind (a colour key or the aid kit), and a
// count with the aid-kit key in parentheses, shown only when there is something to show:
// "(H)" for one aid kit, "3 (H)" for three of any kind, nothing for one key. Its slide-in,
// slide-out and glides run one after another on a queue of its own; sliding out, it frees its
// parts at the end and is dead.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class TextGui;
class VorTaskManager;

class InventoryItem : public BasicElement {
public:
    // The kinds, which are also the icon's frames.
    static constexpr uint32_t YELLOW_KEY = 1;
    static constexpr uint32_t GREEN_KEY = 2;
    static constexpr uint32_t BLUE_KEY = 3;
    static constexpr uint32_t AIDKIT = 4;

    InventoryItem();
    ~InventoryItem() override;

    uint32_t kind() const { return _kind; }
    virtual void setKind(uint32_t kind);
    int32_t quantity() const { return _quantity; }
    virtual void setQuantity(int32_t quantity);

    // Once: the icon slides in from the right and fades in (14 frames); the text shows at once.
    void show(Callback callback = nullptr) override;
    // Once: the icon slides out to the left and fades with the text (21 frames), then the
    // entry frees its parts and leaves its parent.
    void hide(Callback callback = nullptr) override;
    // Glides to the place, closing 20 % of the distance a frame, after the steps queued before.
    void move(double x, double y);
    // Stands at the place at once, also for a glide queued.
    void place(double x, double y);
    // Detaches the entry and drops its parts and steps.
    void kill();
    bool dead() const { return _dead; }

    rt::MovieClip* icon() const { return _icon.get(); }
    TextGui* text() const { return _text.get(); }
    // Whether the count or key hint is attached.
    bool textShown() const;

    // The aid-kit key in parentheses, as bound now ("(H)" by default).
    static std::string keyHint();

protected:
    // For stand-ins that keep only the kind and the quantity: builds no parts.
    struct NoParts {};
    explicit InventoryItem(NoParts);

private:
    void refreshText();
    void showText(bool on);
    bool slideIn();
    bool slideOut();
    bool glide();

    std::unique_ptr<rt::MovieClip> _icon;
    std::unique_ptr<TextGui> _text;
    std::unique_ptr<VorTaskManager> _tm;
    uint32_t _kind = 0;
    int32_t _quantity = 1;
    double _targetX = 0, _targetY = 0;
    bool _hidden = false, _dead = false;
};
