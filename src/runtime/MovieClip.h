#pragma once
// A clip of the art library shown in the display tree: made by class name, with frames, a
// playhead and its children as display objects of their own (group children become clips,
// text fields TextFields; shape children stay part of the clip's picture).
#include "runtime/ClipData.h"
#include "runtime/DisplayObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MovieClip : public DisplayObject {
public:
    // A clip of the data, showing frame 1. A clip made by class name plays; the clips made
    // for its children follow its frame (below) and do not play on their own.
    explicit MovieClip(std::shared_ptr<const ClipData> data);
    ~MovieClip() override;

    // The clip of a class of the art library; throws ClipError when it is missing or malformed.
    static std::unique_ptr<MovieClip> create(const std::string& className);
    // The same, but a failure is logged (kind 2) and gives nullptr.
    static std::unique_ptr<MovieClip> tryCreate(const std::string& className);

    const ClipData& data() const { return *_data; }
    const std::string& className() const { return _data->className; }
    int totalFrames() const { return int(_data->totalFrames()); }
    int currentFrame() const { return _frame; }
    bool playing() const { return _playing; }

    // Frames are clamped to 1 .. totalFrames. Whenever the frame changes, every clip nested
    // in this one, at any depth, goes to the same frame (its last when it has fewer).
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play() { _playing = true; }
    void stop() { _playing = false; }
    void nextFrame(); // and stop
    void prevFrame(); // and stop

    // While playing: the next frame, after the last frame the first.
    void advanceFrame() override;
    ClipBox localBounds() const override;
    // On the clip's own picture: a pixel that is not fully transparent.
    bool hitTestLocal(double localX, double localY) const override;
    void draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) override;

private:
    struct Picture {
        IntRect rect; // in local pixels
        Bitmap bitmap;
    };
    void showFrame(int frame);
    void followFrame(int frame); // a parent's frame change
    void buildChildren();
    std::unique_ptr<DisplayObject> makeChild(const ClipChild& c);
    const Picture& picture() const;

    std::shared_ptr<const ClipData> _data;
    int _frame = 1;
    bool _playing = false;
    // Children outside the frame groups live as long as the clip; those of a frame as long as
    // it is shown. Both are owned here and only shown through the tree.
    std::map<int, std::unique_ptr<DisplayObject>> _staticChildren; // by order among them
    std::vector<std::unique_ptr<DisplayObject>> _frameChildren;
    std::vector<MovieClip*> _nested;
    mutable std::map<int, Picture> _pictures;
    mutable size_t _picturePixels = 0;
};

} // namespace rt
