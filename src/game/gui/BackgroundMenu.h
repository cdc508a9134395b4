#pragma once
// The one menu backdrop of the run, held by the screen flow: the backdrop art, the logo
// layer `dummy` into which screens put their logos, an empty layer, and slowly rising specks
// of dust redrawn on every frame event of the display runtime (also while the world is
// stopped). The flow shows it when play gives way to a menu and hides it when play resumes;
// a repeated show or hide does nothing and its callback never runs.
#include "game/gui/BasicElement.h"
#include "runtime/DisplayRef.h"

#include <memory>
#include <vector>

namespace rt {
class MovieClip;
class Shape;
} // namespace rt
class FadeAnimation;

class BackgroundMenu : public BasicElement {
public:
    static constexpr uint32_t DUST_COLOUR = 0x86E3A9;
    static constexpr int SPAWN_DELAY = 3; // frames between two specks

    struct Pixel {
        double x = 0, y = 0;
        bool visible = false;
        double alpha = 0, maxAlpha = 0;
        double speed = 0; // pixels risen per frame, and the size factor
        bool toHide = false;
    };

    BackgroundMenu();
    ~BackgroundMenu() override;

    // Only while hidden: back into the game root at child 1, dust on again, fades in and
    // then calls back. Marked shown at once.
    void show(Callback callback = nullptr) override;
    // Only while shown: fades out, then stops the dust, leaves the game root and calls back.
    void hide(Callback callback = nullptr) override;
    // Takes the backdrop art away and the backdrop off its parent.
    void free() override;

    // One frame event: the spawn count and the dust redrawn.
    void update();

    rt::DisplayObject* dummy = nullptr; // the logo layer
    const std::vector<Pixel>& pixels() const { return _pixels; }
    rt::Shape* dust() const { return _dust.get(); }
    bool isStarted() const { return _isStarted; }

private:
    void spawn();
    void render();
    void attachFrames();
    void detachFrames();
    FadeAnimation* fade();

    std::unique_ptr<rt::MovieClip> _art;
    std::unique_ptr<rt::DisplayObject> _dummy, _empty;
    std::unique_ptr<rt::Shape> _dust;
    std::vector<Pixel> _pixels;
    int _delay = 0;
    bool _isStarted = false;
    int _frameId = 0, _addedId = 0;
    rt::DisplayRef _frameStage;
};
