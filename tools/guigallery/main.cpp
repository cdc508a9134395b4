// guigallery: every GUI widget of the game in each of its states on one 800x600 picture,
// written as a PNG, to look at the widgets and the GUI art together.
//   guigallery [--out gallery.png] [--assets DIR]
#include "game/gui/AnimatedButton.h"
#include "game/gui/AnimatedLabel.h"
#include "game/gui/AnimatedLogo.h"
#include "game/gui/ControlItem.h"
#include "game/gui/DecorLine.h"
#include "game/gui/GuiArt.h"
#include "game/gui/GuiButton.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextButton.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shotkit/GuiRig.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Makes a size 8 label and hands its ownership to the rig. The text is set first because the
// unique_ptr is empty after the move; from then on only the pointer returned by put reaches the
// label.
TextLabel* caption(GuiRig& rig, rt::DisplayObject& stage, double x, double y, const std::string& text,
                   uint32_t colour = 0x9A9678) {
    auto l = std::make_unique<TextLabel>(8, colour);
    l->textField->setText(text);
    return rig.put(std::move(l), x, y, stage);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "gallery.png", assets = HALDRUN2_SOURCE_ASSETS;
    GuiRig::readFlags(argc, argv, {{"--out", &out}, {"--assets", &assets}});
    // The directory has to be set before the first clip is created below, or --assets would come
    // too late for it.
    rt::setAssetsDir(assets);
    GuiRig rig("guigallery");
    rt::Stage& stage = rig.app.stage();
    rig.put(rt::MovieClip::create("MenuBg_mc"), 0, 0, stage);

    // Labels: the three typed sizes halfway through, with their carets, and the hover copies.
    double y = 14;
    std::vector<TextLabel*> typed;
    int size = 8;
    // Each label gets its text and its typing animation before it moves into the rig; the returned
    // pointers are collected so that typing can be started later.
    for (const char* t : {"TextLabel 8: typing in", "TextLabel 16: typing", "SIZE 24 typing"}) {
        auto l = std::make_unique<TextLabel>(size, 0x86E3A9);
        l->textField->setText(t);
        l->setAnimation(std::make_unique<PrintTextAnimation>());
        typed.push_back(rig.put(std::move(l), 14, y, stage));
        // The step grows with the type size: size 8 stands at y 14, size 16 at 14 + 12 + 6 = 32
        // and size 24 at 32 + 24 + 6 = 62.
        y += size * 1.5 + 6;
        size += 8;
    }
    // Started together once all three are placed, so the labels have typed for the same number of
    // frames when the picture is saved.
    for (auto* l : typed)
        l->show();
    auto hover = std::make_unique<AnimatedLabel>(16);
    hover->setText("AnimatedLabel hovered");
    hover->setCanChangeState(true);
    // No mouse drives this scene, so the hover state is set by hand. The label at rest below gets
    // neither this call nor setCanChangeState.
    rig.put(std::move(hover), 430, 14, stage)->setIsOver(true);
    auto plain = std::make_unique<AnimatedLabel>(16);
    plain->setText("AnimatedLabel at rest");
    rig.put(std::move(plain), 430, 44, stage);
    auto memo = std::make_unique<TextMemo>(3, 24);
    memo->setValue("TextMemo wraps its text on blanks into three lines of twenty-four characters");
    TextMemo* m = rig.put(std::move(memo), 430, 74, stage);
    m->show();

    // Buttons in each state: normal, hover, pressed, disabled.
    y = 150;
    caption(rig, stage, 14, y - 4,
            "AnimatedButton: normal, hover, pressed, disabled; glow under a 4-frame clip");
    const char* arts[] = {"BtnStart_mc", "BtnAchievements_mc", "BtnMoreGames_mc", "BtnYes_mc"};
    for (int row = 0; row < 2; ++row) {
        for (int state = 0; state < 4; ++state) {
            const char* art = arts[row * 2 + (state % 2)];
            if (row == 1) art = state < 2 ? "BtnMoreGames_mc" : "BtnMainMenu_mc";
            auto b = std::make_unique<AnimatedButton>(row == 0 ? "BtnStart_mc" : art);
            // The first row steps by 60, giving x 60, 120, 180 and 240; the second steps by 170
            // for its wider art, giving 60, 230, 400 and 570. The rows stand at y 190 and 240.
            AnimatedButton* p =
                rig.put(std::move(b), 60 + state * (row == 0 ? 60 : 170), y + 40 + row * 50, stage);
            // The disabled state goes through setEnable, while states 0 to 2 are shown by stopping
            // the sprite on frames 1 to 3.
            if (state == 3) p->setEnable(false);
            else p->sprite()->gotoAndStop(state + 1);
        }
    }
    caption(rig, stage, 14, 290,
            "AnimatedLogo (glow over it), TextButton (caption 0xFFF000 on hover), GuiButton");
    rig.put(std::make_unique<AnimatedLogo>("LogoHaldrun2TM_mc"), 200, 370, stage);
    rig.put(std::make_unique<AnimatedLogo>("LogoRip_mc"), 440, 370, stage);
    for (int state = 0; state < 3; ++state) {
        auto label = std::make_unique<TextLabel>(8);
        label->textField->setText("SKIP");
        auto b = std::make_unique<TextButton>(GuiArt::make("BtnSkip_mc"), std::move(label));
        TextButton* p = rig.put(std::move(b), 560 + state * 75, 330, stage);
        p->sprite()->gotoAndStop(state + 1);
        // Stopping the sprite picks the art's frame only, so the caption colour is set separately
        // for the hover and pressed buttons.
        if (state > 0) p->getLabel()->textField->setTextColor(TextButton::COLOR_OVER);
    }
    const char* hud[] = {"BtnGameQuality_mc", "BtnGameSound_mc", "BtnGameMusic_mc", "BtnGamePause_mc", "BtnGameHelp_mc"};
    for (int i = 0; i < 5; ++i) {
        GuiButton* g = rig.put(std::make_unique<GuiButton>(hud[i]), 560 + i * 23, 370, stage);
        // Five buttons share three frames: the remainder gives frames 1, 2, 3, 1, 2 from left to
        // right.
        g->sprite()->gotoAndStop(i % 3 + 1);
    }
    caption(rig, stage, 14, 440, "DecorLine frames 1 and 2, ControlItem frames 1-8");
    rig.put(std::make_unique<DecorLine>(1), 14, 456, stage)->scaleX = 0.5;
    rig.put(std::make_unique<DecorLine>(2), 400, 456, stage);
    for (int f = 1; f <= 8; ++f) {
        auto c = std::make_unique<ControlItem>(f);
        c->init("KEY", "W");
        // Two groups of four, 90 apart: frames 1 to 4 stand at x 120 to 390 and frames 5 to 8 at
        // 460 to 730.
        ControlItem* p = rig.put(std::move(c), f <= 4 ? 120 + (f - 1) * 90 : 460 + (f - 5) * 90, 520, stage);
        p->show();
    }
    // The popup over a corner, showing what its dimmer does.
    auto popup = std::make_unique<PopupConfirm>();
    popup->line1 = "You really want to";
    popup->line2 = "quit?";
    PopupConfirm* pop = rig.put(std::move(popup), 0, 0, stage);
    // At 0.4 an 800x600 area shrinks to 320x240, and from (480, 360) it ends exactly at the
    // picture's lower right corner (800, 600).
    pop->scaleX = pop->scaleY = 0.4;
    pop->x = 480;
    pop->y = 360;
    pop->show();

    // Ties the rig's processor to the stage's frames. It must be added before the first runFrames,
    // or the frames run until then would pass without an update.
    stage.enterFrame.add([&] { rig.processor.update(); });
    rig.app.runFrames(12, 28);
    for (auto* l : typed)
        l->textField->text(); // halfway through the longest line
    // With the 12 frames above, 52 frames have run when the picture is saved.
    rig.app.runFrames(40, 28);
    return rig.save(out) ? 0 : 1;
}
