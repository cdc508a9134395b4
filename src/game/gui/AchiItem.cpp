/*
 * Builds and animates one row of the achievements screen. init has to run first, as it makes the
 * clip, the texts and, for an unearned row, the percent label. show and hide then run the fade and
 * the text animations, with a task queue spacing out the title and description. The members own
 * the parts; the display list receives plain pointers to them.
 */
#include "game/gui/AchiItem.h"

#include "game/core/AchiController.h"
#include "game/gui/FadeAnimation.h"
#include "game/gui/GuiArt.h"
#include "game/gui/MenuHead.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <cmath>
#include <utility>

AchiItem::AchiItem() : _tm(std::make_unique<VorTaskManager>()) {
    mouseEnabled = false;
    mouseChildren = false;
}

AchiItem::~AchiItem() {
    // Queued tasks hold this object's pointer, so they are dropped before its parts go.
    _tm->clear();
    if (_clipFade) _clipFade->free();
}

void AchiItem::init(int32_t id, bool earned, int32_t progress) {
    _isCompleted = earned;
    const std::string name = AchiController::getName(id);
    if (earned) {
        // Ids count from 0 and the icon numbers from 1, so id 0 asks for number 1.
        _clip = GuiArt::make(ICON_ART, int(id) + 1);
    } else {
        _clip = GuiArt::make(PROGRESS_ART, 1);
        const int frames = _clip->totalFrames();
        // Scales the percent to the clip's length: 50 percent of 20 frames gives frame 10. With 3
        // percent the result is 0, which is raised to 1 because frames start there.
        const int frame = int(std::floor(double(progress) * frames / 100));
        _clip->gotoAndStop(frame < 1 ? 1 : frame);
        _clip->alpha = 0.3;
    }
    _clip->visible = false;
    _clipFade = std::make_unique<FadeAnimation>();
    _clipFade->init(_clip.get());
    addChild(_clip.get());

    if (!earned) {
        _percent = std::make_unique<TextLabel>(8);
        _percent->setAnimation(std::make_unique<PrintTextAnimation>());
        _percent->textField->setText(std::to_string(progress) + "%");
        const double w = _percent->textField->textWidth();
        _percent->textField->boxWidth = w + 10;
        // Centres the text on x = 21: a width of 20 puts the label at 11. The 10 spare pixels of
        // the box are left out of the sum.
        _percent->x = std::floor(21 - w / 2);
        _percent->y = 15;
        _percent->alpha = 0.5;
        _percent->visible = false;
        addChild(_percent.get());
    }
    const double a = earned ? 1 : 0.5;
    _title = std::make_unique<TextLabel>(16);
    _title->setAnimation(std::make_unique<PrintTextAnimation>());
    _title->textField->setText(MenuHead::text("achi_" + name));
    _title->textField->boxWidth = _title->textField->textWidth() + 10;
    _title->x = 59;
    _title->y = -2;
    _title->alpha = a;
    _title->visible = false;
    addChild(_title.get());
    _desc = std::make_unique<TextMemo>(2, 30, 0x8AE4AD, 5);
    _desc->setValue(MenuHead::text("achi_desc_" + name));
    _desc->x = 59;
    _desc->y = 22;
    _desc->alpha = a;
    addChild(_desc.get());
}

void AchiItem::show(Callback callback) {
    // A repeated call, or one before init, returns at once and its callback is not run.
    if (_visible || !_clip) return;
    _visible = true;
    BasicElement::show(std::move(callback));
    // The end of the clip's fade calls doCallback, so completion does not wait for the title and
    // description.
    _clipFade->show([this] { doCallback(); });
    if (_percent) _percent->show();
    _tm->addPause(0.2);
    _tm->addInstantTask([this] { _title->show(); });
    _tm->addPause(0.3);
    _tm->addInstantTask([this] { _desc->show(); });
}

void AchiItem::hide(Callback callback) {
    if (!_visible) return;
    _visible = false;
    BasicElement::hide(std::move(callback));
    // Dropping the queue first keeps a title or description that is still waiting its turn from
    // appearing after the row was told to hide.
    _tm->clear();
    _clipFade->hide([this] { doCallback(); });
    _title->hide();
    _desc->hide();
    if (_percent) _percent->hide();
}

void AchiItem::free() {
    _tm->clear();
    if (_clipFade) _clipFade->free();
    detach();
}
