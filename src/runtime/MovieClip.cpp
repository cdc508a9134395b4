#include "runtime/MovieClip.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"
#include "runtime/TextRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace rt {

namespace {
constexpr double PI = 3.14159265358979323846;

// Pictures are kept so that a playing clip renders each frame once, up to a budget of pixels a
// clip: a long full-screen animation keeps only what fits. One picture larger than that budget
// is not drawn, nor one that would bring what every clip keeps past the total budget: a clip
// of a few lines nesting large pictures would otherwise take gigabytes.
constexpr size_t CLIP_BUDGET = 16u << 20;  // pixels
constexpr size_t TOTAL_BUDGET = 96u << 20; // pixels
std::atomic<size_t> keptPixels{0};

bool isTranslation(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

// Places an object by a matrix (scale, then rotation, then translation, as DisplayObject does).
void place(DisplayObject& o, const Matrix& m) {
    o.x = m.tx;
    o.y = m.ty;
    o.scaleX = std::hypot(m.a, m.b);
    double det = m.a * m.d - m.b * m.c;
    o.scaleY = o.scaleX == 0 ? std::hypot(m.c, m.d) : det / o.scaleX;
    o.rotation = std::atan2(m.b, m.a) * 180 / PI;
}
} // namespace

MovieClip::MovieClip(std::shared_ptr<const ClipData> data) : _data(std::move(data)) {
    name = _data->className;
    buildChildren();
}

MovieClip::~MovieClip() {
    // Children go first, while this object still exists for their unlinking.
    removeChildren();
    _frameChildren.clear();
    _staticChildren.clear();
    keptPixels -= _picturePixels;
}

std::unique_ptr<MovieClip> MovieClip::create(const std::string& className) {
    auto clip = std::make_unique<MovieClip>(ArtLibrary::load(className));
    clip->_playing = clip->totalFrames() > 1;
    return clip;
}

std::unique_ptr<MovieClip> MovieClip::tryCreate(const std::string& className) {
    try {
        return create(className);
    } catch (const std::exception& e) {
        log(e.what(), LogKind::ERROR);
        return nullptr;
    }
}

std::unique_ptr<DisplayObject> MovieClip::makeChild(const ClipChild& c) {
    std::unique_ptr<DisplayObject> o;
    if (c.element == "text") {
        auto tf = std::make_unique<TextField>();
        tf->setText(c.text);
        tf->setFont(TextRenderer::faceByName(c.font));
        tf->setSize(int(std::lround(c.fontSize)));
        tf->setTextColor(c.color);
        tf->boxWidth = c.box.width;
        tf->boxHeight = c.box.height;
        // The field's local (0, 0) is the top-left of its box.
        Matrix m;
        m.translate(c.box.x, c.box.y);
        m.concat(c.matrix);
        place(*tf, m);
        o = std::move(tf);
    } else if (c.content) {
        auto clip = std::make_unique<MovieClip>(c.content);
        place(*clip, c.matrix);
        _nested.push_back(clip.get());
        o = std::move(clip);
    } else {
        return nullptr; // a shape: part of this clip's picture
    }
    o->name = c.name;
    o->visible = c.visible;
    return o;
}

void MovieClip::buildChildren() {
    // Remove this frame's objects, keep the others in place, and put the new frame's objects
    // where the document has them.
    for (auto& o : _frameChildren)
        if (o->parent() == this) removeChild(o.get());
    _frameChildren.clear();
    _nested.clear();
    int index = 0, ordinal = 0;
    for (const ClipChild& c : _data->childrenOfFrame(_frame)) {
        if (c.frame == 0) {
            // Every frame lists the children outside the frames in the same order.
            int key = ordinal++;
            auto it = _staticChildren.find(key);
            if (it == _staticChildren.end()) {
                auto o = makeChild(c);
                if (!o) continue;
                it = _staticChildren.emplace(key, std::move(o)).first;
                addChildAt(it->second.get(), std::min(index, numChildren()));
            } else if (auto* clip = dynamic_cast<MovieClip*>(it->second.get())) {
                _nested.push_back(clip);
            }
            if (it->second->parent() == this) index = getChildIndex(it->second.get()) + 1;
        } else {
            auto o = makeChild(c);
            if (!o) continue;
            addChildAt(o.get(), std::min(index, numChildren()));
            ++index;
            _frameChildren.push_back(std::move(o));
        }
    }
}

void MovieClip::showFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _frame) return;
    _frame = frame;
    buildChildren();
    for (MovieClip* n : _nested)
        n->followFrame(frame);
}

void MovieClip::followFrame(int frame) {
    showFrame(std::min(frame, totalFrames()));
}

void MovieClip::gotoAndStop(int frame) {
    showFrame(frame);
    stop();
}

void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void MovieClip::nextFrame() {
    gotoAndStop(_frame + 1);
}
void MovieClip::prevFrame() {
    gotoAndStop(_frame - 1);
}

void MovieClip::advanceFrame() {
    if (!_playing || totalFrames() <= 1) return;
    showFrame(_frame >= totalFrames() ? 1 : _frame + 1);
}

const MovieClip::Picture& MovieClip::picture() const {
    auto it = _pictures.find(_frame);
    if (it != _pictures.end()) return it->second;
    Picture p;
    ClipBox ink = ClipRenderer::inkRect(*_data, _frame);
    if (!ink.empty) {
        const double x0 = std::floor(ink.x), y0 = std::floor(ink.y);
        const double w = std::ceil(ink.right()) - x0, h = std::ceil(ink.bottom()) - y0;
        const bool fits = std::fabs(x0) < 1e7 && std::fabs(y0) < 1e7 && w * h <= double(CLIP_BUDGET);
        if (fits && _picturePixels + size_t(w * h) > CLIP_BUDGET) {
            keptPixels -= _picturePixels;
            _pictures.clear();
            _picturePixels = 0;
        }
        const size_t room = TOTAL_BUDGET - std::min(TOTAL_BUDGET, keptPixels.load());
        if (fits && w * h <= double(room)) {
            p.rect = {int(x0), int(y0), int(w), int(h)};
            p.bitmap = ClipRenderer::renderFrame(*_data, _frame, p.rect, ClipRenderer::Children::Picture);
        } else {
            char size[64];
            std::snprintf(size, sizeof size, "%.0f by %.0f", w, h);
            log(_data->file + ": frame " + std::to_string(_frame) + " of " + _data->className +
                    " is not drawn: its picture of " + size + " pixels is more than " +
                    (fits ? "the pictures kept leave room for" : "one clip may draw") + " (" +
                    std::to_string(fits ? room : CLIP_BUDGET) + " pixels)",
                LogKind::ERROR);
        }
    }
    size_t pixels = size_t(p.bitmap.width()) * size_t(p.bitmap.height());
    _picturePixels += pixels;
    keptPixels += pixels;
    return _pictures.emplace(_frame, std::move(p)).first->second;
}

ClipBox MovieClip::localBounds() const {
    const Picture& p = picture();
    ClipBox b;
    if (p.rect.empty()) return b;
    b.addPoint(p.rect.x, p.rect.y);
    b.addPoint(p.rect.x + p.rect.width, p.rect.y + p.rect.height);
    return b;
}

bool MovieClip::hitTestLocal(double localX, double localY) const {
    const Picture& p = picture();
    int px = int(std::floor(localX)) - p.rect.x, py = int(std::floor(localY)) - p.rect.y;
    return (p.bitmap.getPixel(px, py) >> 24) != 0;
}

void MovieClip::draw(Bitmap& target, const Matrix& matrix, double alpha, BlendMode blend) {
    const Picture& p = picture();
    if (p.bitmap.empty()) return;
    Matrix m;
    m.translate(p.rect.x, p.rect.y);
    m.concat(matrix);
    ColorTransform ct;
    ct.alphaMultiplier = alpha;
    target.draw(p.bitmap, m, alpha < 1 ? &ct : nullptr, blend, nullptr, !isTranslation(m));
}

} // namespace rt
