#pragma once
// The start-up progress bar under the splash while the animation cache renders the art: a
// frame-numbered bar clip (frame 1 empty to the last frame full) that fades in by 0.1 of
// opacity per runtime frame, then calls back, and fades out by 0.2 a frame and removes
// itself. Driven by the runtime's own frame event, not by the engine.
#include "runtime/DisplayObject.h"
#include "runtime/DisplayRef.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

class CachingBar : public rt::DisplayObject {
public:
    explicit CachingBar(const std::string& clipClass);
    ~CachingBar() override;

    // Only when not already fading in: from opacity 0 and frame 1 to opacity 1, then the
    // callback. Needs the bar to be on the stage.
    void show(std::function<void()> callback = nullptr);
    // The frame for a whole percentage: int(percent x frames / 100), within 1 .. frames.
    void progress(int percent);
    // Only when not already fading out: to 0, then destroy.
    void hide();
    // Detaches the fade, removes the clip, drops the callback and takes the bar off its
    // parent; no further calls are taken.
    void destroy();

    rt::MovieClip* sprite() const { return _sprite.get(); }
    bool destroyed() const { return _destroyed; }
    double barWidth() const;

private:
    void attach();
    void detachFrames();
    void onFrame();

    std::unique_ptr<rt::MovieClip> _sprite;
    std::function<void()> _callback;
    bool _isShow = false, _isHide = false, _destroyed = false;
    int _frameId = 0;
    rt::DisplayRef _frameStage;
};
