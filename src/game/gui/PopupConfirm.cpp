/*
 * Asks a yes or no question in a popup whose parts appear one after another on its queue. show
 * queues both text lines and then the buttons, with short pauses between; either button ends in
 * hide, and yes notifies the listeners first.
 */
#include "game/gui/PopupConfirm.h"

#include "game/gui/BasicAnimation.h"
#include "vorrel/VorG.h"
#include "vorrel/VorTaskManager.h"

namespace {
constexpr uint32_t TEXT_COLOR = 0x86E3A9;
constexpr double LINE1_Y = -40; // from the screen's middle
constexpr double LINE_GAP = 24;
constexpr double BUTTONS_Y = 34;
constexpr double BUTTONS_DX = 50;
} // namespace

PopupConfirm::PopupConfirm() : BasicPopup("PopupConfirmBg_mc") {}

PopupConfirm::~PopupConfirm() = default;

void PopupConfirm::show(Callback) {
    if (freed()) return;
    if (_animation) _animation->show();
    double cx = VorG::widthHalf, cy = VorG::heightHalf;
    // The text id is looked up when the step runs, while the centre was taken when show was
    // called. The lines sit 40 and 16 pixels above the middle.
    _tm->addInstantTask([this, cx, cy] { makeLabel(cx, cy + LINE1_Y, textOf(line1), 16, TEXT_COLOR); });
    _tm->addPause(0.3);
    _tm->addInstantTask(
        [this, cx, cy] { makeLabel(cx, cy + LINE1_Y + LINE_GAP, textOf(line2), 16, TEXT_COLOR); });
    _tm->addPause(0.2);
    _tm->addInstantTask([this, cx, cy] {
        makeAnimatedButton(cx - BUTTONS_DX, cy + BUTTONS_Y, "BtnYes_mc", [this](AnimatedButton*) {
            // Listeners run before the popup starts to hide.
            eventYes.send();
            hide();
        });
    });
    _tm->addPause(0.1);
    _tm->addInstantTask([this, cx, cy] {
        makeAnimatedButton(cx + BUTTONS_DX, cy + BUTTONS_Y, "BtnNo_mc", [this](AnimatedButton*) { hide(); });
    });
}

void PopupConfirm::free() {
    if (freed()) return;
    // Drops the listeners, which may hold pointers to their owner, before the base class takes the
    // popup down.
    eventYes.clear();
    BasicPopup::free();
}
