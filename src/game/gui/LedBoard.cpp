#include "game/gui/LedBoard.h"

#include "runtime/Bitmap.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <cmath>

LedBoard::LedBoard() : _layer(std::make_unique<rt::Shape>()) {
    addChild(_layer.get());
}

LedBoard::~LedBoard() {
    stop();
    if (_addedId) addedToStage.remove(_addedId);
    removeChildren();
}

void LedBoard::makeFromClip(rt::DisplayObject& clip) {
    rt::ClipBox box = clip.getBounds();
    int w = box.empty ? 0 : int(std::ceil(box.width));
    int h = box.empty ? 0 : int(std::ceil(box.height));
    rt::Bitmap bitmap(w, h, 0xFFFFFFFF);
    rt::Matrix m;
    m.translate(-box.x, -box.y);
    if (w > 0 && h > 0) clip.render(bitmap, m);
    makeFromBitmap(bitmap);
}

void LedBoard::makeFromBitmap(const rt::Bitmap& bitmap) {
    _width = bitmap.width();
    _height = bitmap.height();
    _leds.assign(size_t(_width) * size_t(_height), Led{});
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Led& led = _leds[size_t(y) * size_t(_width) + size_t(x)];
            led.color = rt::unpremultiply(bitmap.getPixel(x, y)) & 0xFFFFFF;
            led.speed = 1 + VorMath::random();
            led.delay = VorMath::randomRangeInt(0, 50) + VorMath::randomRangeInt(0, 25);
        }
    _isCreated = true;
}

void LedBoard::show() {
    if (!_isCreated || _isVisible) return;
    _isVisible = true;
    start(ANIM_SHOW);
}

void LedBoard::hide() {
    if (!_isCreated || !_isVisible) return;
    stop();
    for (Led& led : _leds) {
        if (led.alpha > 0) {
            led.visible = true;
            led.delay = VorMath::randomRangeInt(0, 25) + VorMath::randomRangeInt(0, 12);
        } else {
            led.visible = false;
        }
    }
    _isVisible = false;
    start(ANIM_HIDE);
}

void LedBoard::start(int anim) {
    _anim = anim;
    _isAnimated = true;
    if (_frameId) return;
    rt::Stage* s = VorG::stage();
    if (!s) s = stage();
    if (!s) {
        if (!_addedId)
            _addedId = addedToStage.add([this] {
                addedToStage.remove(_addedId);
                _addedId = 0;
                if (_isAnimated) start(_anim);
            });
        return;
    }
    _frameStage = rt::DisplayRef(s);
    _frameId = s->enterFrame.add([this] { update(); });
}

void LedBoard::stop() {
    if (auto* s = static_cast<rt::Stage*>(_frameStage.get()); s && _frameId) s->enterFrame.remove(_frameId);
    _frameId = 0;
    _frameStage.reset();
    _isAnimated = false;
}

void LedBoard::update() {
    if (!_isAnimated) return;
    bool done = _anim == ANIM_SHOW ? stepShow() : _anim == ANIM_HIDE ? stepHide() : true;
    if (done) {
        stop();
        _anim = ANIM_NONE;
        eventComplete.send();
    }
    render();
}

bool LedBoard::stepShow() {
    bool complete = true;
    for (Led& led : _leds) {
        if (led.delay > 0) {
            led.delay -= led.speed;
        } else if (!led.visible) {
            led.visible = true;
            led.alpha = 1;
        } else if (led.color == BLACK && led.alpha > 0) {
            led.alpha -= 0.05;
            if (led.alpha <= 0) led.alpha = 0;
        }
        if (!led.visible || (led.color == BLACK && led.alpha > 0)) complete = false;
    }
    return complete;
}

bool LedBoard::stepHide() {
    bool complete = true;
    for (Led& led : _leds) {
        if (led.delay > 0) {
            led.delay -= led.speed;
        } else if (led.visible) {
            led.alpha -= 0.1;
            if (led.alpha <= 0) {
                led.alpha = 0;
                led.visible = false;
            }
        }
        if (led.delay > 0 || (led.visible && led.alpha > 0)) complete = false;
    }
    return complete;
}

void LedBoard::render() {
    _layer->clear();
    // The whole board, cells and gaps, as a transparent area: the layer keeps its size
    // whatever is lit.
    _layer->fillRect(0, 0, boardWidth(), boardHeight(), 0x000000, 0);
    const int step = _cellSize + _cellInterval;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            const Led& led = _leds[size_t(y) * size_t(_width) + size_t(x)];
            if (led.visible && led.color != WHITE && led.alpha > 0)
                _layer->fillRect(x * step, y * step, _cellSize, _cellSize, _color, led.alpha);
        }
}
