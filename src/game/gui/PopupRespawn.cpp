/*
 * Shows a line of text with a key icon set into a gap in its middle, on a plate. The constructor
 * does all the measuring: it pads the first text with blanks, joins the second, and works out
 * where label and icon stand. show then runs plate, icon and label in turn on the queue, and hide
 * sends all three away at once. Icon and label move by their own animations, while the queue
 * decides when the popup is finished.
 */
#include "game/gui/PopupRespawn.h"

#include "game/core/G.h"
#include "game/core/Text.h"
#include "game/gui/MoveAnimation.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <utility>

namespace {
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
// Gives an empty object when the art is absent, so the callers always have something to place and
// fade.
std::unique_ptr<rt::DisplayObject> art(const char* name, int frame) {
    if (auto clip = rt::MovieClip::tryCreate(name)) {
        clip->gotoAndStop(frame);
        return clip;
    }
    return std::make_unique<rt::DisplayObject>();
}
} // namespace

PopupRespawn::PopupRespawn()
    : _label(std::make_unique<TextLabel>(16, TEXT_COLOUR)), _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    _iconFrame = Text::getTutorialFrame(G::lang);
    _background = art("RespawnBG_mc", 1);
    _icon = art("RespawnSpacebar_mc", _iconFrame);
    // The plate is centred on the line and the icon below the origin.
    _background->y = 8;
    _background->alpha = 0;
    addChild(_background.get());
    addChild(_label.get());
    addChild(_icon.get());

    const std::string first = text("txt_respawn1");
    const std::string second = text("txt_respawn2");
    // The label's own field serves as the ruler, so widths match the font that will be shown; its
    // final text is set last.
    rt::TextField* field = _label->textField;
    field->setText(first);
    _w1 = field->textWidth();
    const double iconWidth = _icon->getBounds().width;
    // Blanks after the first text leave room for the icon.
    const double room = iconWidth + std::ceil(_w1 / 2) + 6;
    std::string line = first;
    // Stops when one more blank would fill the gap; that blank is added after the loop. The limit
    // of 64 ends the loop even if blanks do not widen the measured text.
    for (int i = 0; i < 64; ++i) {
        field->setText(line + " ");
        if (field->textWidth() - _w1 >= room) break;
        line += " ";
    }
    line += " " + second;
    field->setText(line);
    _w = field->textWidth();
    field->boxWidth = _w + 10;

    // A line longer than the plate (the Russian one) widens the plate to hold it.
    const double plate = _background->getBounds().width;
    // A plate of 300 and a line of 330 give a scale of 354 / 300 = 1.18. The first test avoids
    // dividing by zero for an empty plate.
    if (plate > 0 && _w + 24 > plate) _background->scaleX = (_w + 24) / plate;

    _labelX = std::floor(-_w / 2);
    // With a first text of 100, an icon of 60 and a line of 300, this gives 100 + 30 - 150 + 50 =
    // 30.
    _iconX = _w1 + iconWidth / 2 + std::floor(-_w / 2) - std::floor(-_w1 / 2);
    if (_iconFrame == 2) _iconX -= 10;

    _icon->x = _iconX;
    _icon->y = 0;
    _icon->alpha = 0;
    _label->x = _labelX;
    _label->y = -DROP;
    _label->alpha = 0;
    // The label starts DROP above its place and falls to 0, while the icon starts at 0 and falls
    // to DROP.
    _label->setAnimation(std::make_unique<MoveAnimation>(_labelX, 0, 1));
    _iconMove = std::make_unique<MoveAnimation>(_iconX, DROP, 1);
    _iconMove->init(_icon.get());
}

PopupRespawn::~PopupRespawn() {
    _tm->clear();
    if (_iconMove) _iconMove->free();
}

void PopupRespawn::show(Callback callback) {
    if (_shown || _freed) return;
    _shown = true;
    _visible = true;
    _callback = std::move(callback);
    _tm->addTask([this] {
        // Halves what is left each step: 0.5, 0.25, 0.125, 0.0625, 0.031, so the plate is full
        // after five.
        _background->alpha += (1 - _background->alpha) / 2;
        if (1 - _background->alpha >= 0.05) return false;
        _background->alpha = 1;
        return true;
    });
    _tm->addTask([this] {
        // The first run starts the icon's animation and later runs only wait for its callback.
        // Starting it again while it runs would push the target down by another DROP.
        if (!_iconMove->running() && !_iconShown) {
            _iconMove->targetX = _iconX;
            _iconMove->targetY = _icon->y + DROP;
            _iconMove->targetAlpha = 1;
            _iconMove->show([this] { _iconShown = true; });
        }
        return _iconShown;
    });
    _tm->addInstantTask([this] {
        _label->show();
        // The callback runs as the label starts to appear, not when it has arrived.
        doCallback();
    });
}

void PopupRespawn::hide(Callback callback) {
    if (_hidden || _freed) return;
    _hidden = true;
    _visible = false;
    _callback = std::move(callback);
    // Drops the show steps not yet run, and with them a show callback still waiting. The icon's
    // target is then taken from where it is now, so hiding halfway through the entrance also falls
    // by DROP.
    _tm->clear();
    _iconMove->targetY = _icon->y + DROP;
    _iconMove->targetAlpha = 0;
    _iconMove->hide();
    if (auto* move = dynamic_cast<MoveAnimation*>(_label->getAnimation())) {
        move->targetY = _label->y + DROP;
        move->targetAlpha = 0;
    }
    _label->hide();
    // The plate's fade alone sets the popup's end: free follows its last step without asking
    // whether the icon and label have finished.
    _tm->addTask([this] {
        _background->alpha -= 0.1;
        if (_background->alpha > 1e-9) return false; // ten steps of 0.1
        _background->alpha = 0;
        free();
        doCallback();
        return true;
    });
}

void PopupRespawn::free() {
    if (_freed) return;
    _freed = true;
    _visible = false;
    // The queue and both animations are stopped before detaching, so no step is left to move the
    // parts afterwards.
    _tm->clear();
    if (_iconMove) _iconMove->free();
    _label->free();
    detach();
}
