#pragma once
// The units left of a shop slot as a row of ten dots, of which at most nine are lit: a
// value of 10 or more is kept, shown and read back as 9. While shown, a change lights (or
// puts out) the dots between the old and the new value one by one, 0.05 s apart.
#include "game/gui/BasicElement.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}
class FadeAnimation;
class VorTaskManager;

class QuantityLabel : public BasicElement {
public:
    static constexpr const char* ART = "QuantityDot_mc";
    static constexpr int DOTS = 10;
    static constexpr uint32_t MAX_VALUE = 9;
    static constexpr double DOT_STEP = 5;

    QuantityLabel();
    ~QuantityLabel() override;

    // The value asked for last (also while its dots still wait for a showing).
    uint32_t value() const { return _newValue; }
    void setValue(uint32_t v);
    bool disable() const { return _disable; }
    void setDisable(bool v);
    bool ghost() const { return _ghost; }
    void setGhost(bool v);

    // Every dot out, then the dots of the value light one by one; the callback runs at once.
    void show(Callback callback = nullptr) override;
    // The dots fade out from the tenth to the first, one a frame, then the callback.
    void hide(Callback callback = nullptr) override;
    void free() override;

    // How many dots are lit now.
    int litCount() const;
    bool isLit(int i) const { return i >= 0 && i < DOTS && _dots[size_t(i)].lit; }
    rt::MovieClip* dot(int i) const { return i >= 0 && i < DOTS ? _dots[size_t(i)].clip.get() : nullptr; }

private:
    struct Dot {
        std::unique_ptr<rt::MovieClip> clip;
        std::unique_ptr<FadeAnimation> fade;
        bool lit = false;
    };
    void updateDots();

    std::array<Dot, DOTS> _dots;
    uint32_t _value = 0, _newValue = 0;
    bool _disable = false, _ghost = false;
    std::unique_ptr<VorTaskManager> _tm;
};
