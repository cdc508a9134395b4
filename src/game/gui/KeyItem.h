#pragma once
// A decorative key of the on-screen keyboard: a frame of SomeKey_mc at half opacity. It
// never takes the pointer.
#include "game/gui/BasicElement.h"

#include <memory>

namespace rt {
class MovieClip;
}

class KeyItem : public BasicElement {
public:
    static constexpr const char* ART = "SomeKey_mc";

    explicit KeyItem(int frame);
    ~KeyItem() override;

    // Fades in to its opacity, once.
    void show(Callback callback = nullptr) override;
    // Fades out, once it was shown.
    void hide(Callback callback = nullptr) override;
    void free() override;

    rt::MovieClip* sprite() const { return _sprite.get(); }

private:
    std::unique_ptr<rt::MovieClip> _sprite;
};
