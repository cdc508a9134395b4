/*
 * Plays an achievement notice as a timeline on its own queue: the icon slides in, the title and
 * description follow, and after a wait the popup sinks and frees itself. An outside hide cuts the
 * timeline short and joins the same sink. _visible, _hiding and _freed keep each phase from
 * starting twice, and the display's flag is raised by show and lowered at the end.
 */
#include "game/gui/PopupNewMission.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/gui/GameGui.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

#include <algorithm>
#include <cmath>

namespace {
std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
} // namespace

PopupNewMission::PopupNewMission(int32_t achievement, GameGui* display)
    : _achievement(achievement), _display(display), _title(std::make_unique<TextLabel>(16, TITLE_COLOUR)),
      _description(std::make_unique<TextMemo>(2, 24, TEXT_COLOUR, 5)), _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
    if (auto clip = rt::MovieClip::tryCreate("AchiIngameIcon_mc")) {
        // Clip frames count from 1, so achievement 0 shows frame 1.
        clip->gotoAndStop(achievement + 1);
        _icon = std::move(clip);
    } else {
        // An empty object takes the icon's place when the art is absent, so the code below can use
        // _icon without checking it.
        _icon = std::make_unique<rt::DisplayObject>();
    }
    _icon->x = ICON_START;
    _icon->alpha = 0;
    addChild(_icon.get());

    // One name yields both text ids, with the prefixes achi_ and achi_desc_.
    const std::string name = AchiController::getName(achievement);
    _title->textField->setText(text("achi_" + name));
    _title->textField->boxWidth = 200;
    _title->x = 48;
    _title->y = -2;
    _title->alpha = 0;
    _title->setAnimation(std::make_unique<PrintTextAnimation>());
    addChild(_title.get());

    _description->setValue(text("achi_desc_" + name));
    _description->x = 48;
    _description->y = 20;
    addChild(_description.get());
}

PopupNewMission::~PopupNewMission() {
    _tm->clear();
}

void PopupNewMission::setNewMission(bool on) {
    if (_display) _display->isNewMission = on;
}

void PopupNewMission::show(Callback callback) {
    if (_visible || _hiding || _freed) return;
    _visible = true;
    _callback = std::move(callback);
    setNewMission(true);
    _tm->addTask([this] { return slideIcon(); });
    _tm->addInstantTask([this] {
        _title->alpha = 1;
        _title->show();
    });
    _tm->addPause(0.5);
    // The description types in line by line on its own queue; the five seconds start now.
    _tm->addInstantTask([this] { _description->show(); });
    _tm->addPause(SHOW_TIME);
    _tm->addInstantTask([this] { startSink(false); });
}

bool PopupNewMission::slideIcon() {
    // Each step halves the distance: 50 pixels fall below 0.1 after nine steps (0.098). The
    // opacity is then only about 0.9, so both are set to their final values.
    _icon->x += (0 - _icon->x) / 2;
    _icon->alpha = std::min(1.0, _icon->alpha + 0.1);
    if (std::abs(_icon->x) >= 0.1) return false;
    _icon->x = 0;
    _icon->alpha = 1;
    return true;
}

void PopupNewMission::hide(Callback callback) {
    if (_hiding || _freed) return;
    // Replaces the callback given to show, so only the later one runs.
    _callback = std::move(callback);
    startSink(true);
}

void PopupNewMission::startSink(bool cut) {
    if (_hiding || _freed) return;
    _hiding = true;
    _visible = false;
    // The timeline's own last step queues the sink behind itself; a hide from outside cuts
    // what is left of the timeline.
    if (cut) _tm->clear();
    _tm->addTask([this] { return sink(); });
}

bool PopupNewMission::sink() {
    const double target = VorG::height + 10;
    // The position decides the end, not the opacity: a distance of 100 needs 31 steps to fall
    // below 4, while the popup is already transparent after about five.
    y += (target - y) * 0.1;
    alpha = std::max(0.0, alpha - 0.2);
    if (std::abs(target - y) >= 4) return false;
    setNewMission(false);
    // The callback comes after free, so its receiver finds the popup already freed and detached.
    free();
    doCallback();
    return true;
}

void PopupNewMission::free() {
    if (_freed) return;
    // Read before the flags change: a popup that was not shown must not lower a flag that another
    // popup may have raised.
    const bool wasUp = _visible || _hiding;
    _freed = true;
    _visible = false;
    _tm->clear();
    _title->free();
    if (_icon->parent() == this) removeChild(_icon.get());
    if (_description->parent() == this) removeChild(_description.get());
    detach();
    if (wasUp) setNewMission(false);
}
