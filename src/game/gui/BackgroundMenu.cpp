/*
 * Runs the menu backdrop: a fade for appearing and leaving, and dust driven by the stage's frame
 * event. _visible follows the request at once, while _isStarted stays set until a fade-out has
 * ended, so the dust keeps moving while the backdrop fades. Each frame event may spawn a speck and
 * then redraws them all into one shape.
 */
#include "game/gui/BackgroundMenu.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Children are added from back to front, so dust is drawn over the logos. The backdrop starts out
// as shown, so a show before the first hide does nothing.
BackgroundMenu::BackgroundMenu() {
    mouseEnabled = false;
    _art = GuiArt::make("MenuBg_mc");
    _art->mouseEnabled = false;
    addChild(_art.get());
    _dummy = std::make_unique<rt::DisplayObject>();
    dummy = _dummy.get();
    addChild(dummy);
    _empty = std::make_unique<rt::DisplayObject>();
    _empty->mouseEnabled = false;
    addChild(_empty.get());
    _dust = std::make_unique<rt::Shape>();
    addChild(_dust.get());
    _visible = true;
    _isStarted = true;
    attachFrames();
}

BackgroundMenu::~BackgroundMenu() {
    detachFrames();
    if (_addedId) addedToStage.remove(_addedId);
    // The fade goes first: it reaches this element.
    _animation.reset();
    removeChildren();
}

FadeAnimation* BackgroundMenu::fade() {
    // Made at first use; the cast relies on no other kind of animation having been set.
    if (!_animation) setAnimation(std::make_unique<FadeAnimation>(8));
    return static_cast<FadeAnimation*>(_animation.get());
}

void BackgroundMenu::show(Callback callback) {
    if (_visible) return;
    _visible = true;
    // Child 1, or child 0 when the game root is empty. A show during a fade-out finds the parent
    // and _isStarted unchanged and skips both steps.
    if (G::game && parent() != G::game) G::game->addChildAt(this, std::min(1, G::game->numChildren()));
    if (!_isStarted) {
        _isStarted = true;
        attachFrames();
    }
    fade()->show([this, callback = std::move(callback)] {
        if (callback) callback();
    });
}

void BackgroundMenu::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    _callback = std::move(callback);
    fade()->hide([this] {
        _isStarted = false;
        detachFrames();
        detach();
        // Comes last, so a callback that calls show again finds the backdrop fully stopped and can
        // restart it.
        doCallback();
    });
}

void BackgroundMenu::free() {
    if (_art && _art->parent() == this) removeChild(_art.get());
    detach();
}

void BackgroundMenu::attachFrames() {
    // A non-zero id means already listening; a second handler would run the dust at double speed.
    if (_frameId) return;
    rt::Stage* s = VorG::stage();
    if (!s) s = stage();
    if (!s) {
        // Not on a display yet: the dust starts once it is.
        if (!_addedId)
            _addedId = addedToStage.add([this] {
                // Listens once only. The backdrop may have been hidden in the meantime, hence the
                // check of _isStarted.
                addedToStage.remove(_addedId);
                _addedId = 0;
                if (_isStarted) attachFrames();
            });
        return;
    }
    _frameStage = rt::DisplayRef(s);
    _frameId = s->enterFrame.add([this] { update(); });
}

void BackgroundMenu::detachFrames() {
    // Uses the stage remembered when attaching, as stage() may give none once the backdrop is off
    // the display.
    if (auto* s = static_cast<rt::Stage*>(_frameStage.get()); s && _frameId) s->enterFrame.remove(_frameId);
    _frameId = 0;
    _frameStage.reset();
}

void BackgroundMenu::update() {
    // Counts 1, 2, 3 and spawns on every third event.
    if (++_delay >= SPAWN_DELAY) {
        _delay = 0;
        spawn();
    }
    render();
}

void BackgroundMenu::spawn() {
    // Reuses the first speck that has faded out, so the list grows only when all are in use.
    auto it = std::find_if(_pixels.begin(), _pixels.end(), [](const Pixel& p) { return !p.visible; });
    Pixel* p = it != _pixels.end() ? &*it : &_pixels.emplace_back();
    p->visible = true;
    p->alpha = 0;
    p->toHide = false;
    p->x = VorMath::randomRangeInt(50, G::SCR_WIDTH - 50);
    p->y = VorMath::randomRangeInt(100, G::SCR_HEIGHT - 50);
    p->speed = VorMath::random();
    double d = std::hypot(p->x - G::SCR_DIV_WIDTH, p->y - G::SCR_DIV_HEIGHT);
    // Specks are brightest near the middle: distance 0 gives 1.5, 150 gives 1, 300 gives 0.5.
    // Beyond 450 the value is negative, and such a speck is retired without being drawn.
    p->maxAlpha = 1.5 - d / 300;
}

void BackgroundMenu::render() {
    _dust->clear();
    for (Pixel& p : _pixels) {
        if (!p.visible) continue;
        p.y -= p.speed;
        if (!p.toHide) {
            // Opacity climbs by 0.1 a frame and falls by 0.01, so a peak of 0.5 takes about 5
            // frames up and 50 down.
            if (p.alpha >= p.maxAlpha) {
                p.alpha = p.maxAlpha;
                p.toHide = true;
            } else {
                p.alpha += 0.1;
            }
        } else {
            if (p.alpha <= 0) {
                p.visible = false;
                continue;
            }
            p.alpha -= 0.01;
        }
        // Faster specks are larger: speed 0.3 gives a side of 2, speed 0.8 a side of 3.
        double side = 1 + std::ceil(2 * p.speed);
        // A speck at opacity 0 is no area of the layer.
        if (p.alpha > 0) _dust->fillRect(p.x, p.y, side, side, DUST_COLOUR, std::min(1.0, p.alpha));
    }
}
