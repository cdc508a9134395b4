#pragma once
// A decoration line of DecLine_mc (frame 1 a screen's top line, frame 2 a bottom segment)
// that fades in and out.
#include "game/gui/BasicElement.h"

#include <memory>

namespace rt {
class MovieClip;
}

class DecorLine : public BasicElement {
public:
    static constexpr const char* ART = "DecLine_mc";

    explicit DecorLine(int frame = 1);
    ~DecorLine() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    rt::MovieClip* sprite() const { return _sprite.get(); }

private:
    std::unique_ptr<rt::MovieClip> _sprite;
};
