#pragma once
// An icon of the heads-up display's bars: the clip IconsGui_mc at a fixed frame.
#include "runtime/DisplayObject.h"

#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}

class IconGui : public rt::DisplayObject {
public:
    static constexpr uint32_t HEALTH = 2;
    static constexpr uint32_t ARMOR = 3;
    static constexpr uint32_t COIN = 4;

    explicit IconGui(uint32_t frame);
    ~IconGui() override;

    rt::MovieClip* clip() const { return _clip.get(); }

private:
    std::unique_ptr<rt::MovieClip> _clip;
};
