#pragma once
// The favourite-gun callout of the pause screen: a line with the weapon's icon (the frame of
// WeaponIcon_mc numbered by the weapon kind) and a typed title. The whole item fades in,
// then the title types itself in; it runs no callbacks.
#include "game/gui/BasicElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}
class TextLabel;

class WeaponItem : public BasicElement {
public:
    static constexpr const char* LINE_ART = "WeaponLine_mc";
    static constexpr const char* ICON_ART = "WeaponIcon_mc";

    explicit WeaponItem(uint32_t kind = 1);
    ~WeaponItem() override;

    void init(const std::string& title);
    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    rt::MovieClip* icon() const { return _icon.get(); }
    TextLabel* title() const { return _title.get(); }

private:
    std::unique_ptr<rt::MovieClip> _line, _icon;
    std::unique_ptr<TextLabel> _title;
};
