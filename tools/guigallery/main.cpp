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
#include "runtime/App.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::unique_ptr<rt::DisplayObject>> keep;

template <class T> T* put(std::unique_ptr<T> o, double x, double y, rt::DisplayObject& parent) {
    o->x = x;
    o->y = y;
    T* p = o.get();
    parent.addChild(p);
    keep.push_back(std::move(o));
    return p;
}

TextLabel* caption(rt::DisplayObject& stage, double x, double y, const std::string& text, uint32_t colour = 0x9A9678) {
    auto l = std::make_unique<TextLabel>(8, colour);
    l->textField->setText(text);
    return put(std::move(l), x, y, stage);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "gallery.png", assets = HALDRUN2_SOURCE_ASSETS;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out") out = argv[i + 1];
        else if (a == "--assets") assets = argv[i + 1];
    }
    rt::setAssetsDir(assets);
    rt::AppOptions o;
    o.headless = true;
    rt::App app(o);
    VorProcessor processor;
    VorG::processor = &processor;
    VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
    VorG::elapsed = 0.5 / 35;
    rt::Stage& stage = app.stage();
    put(rt::MovieClip::create("MenuBg_mc"), 0, 0, stage);

    // Labels: the three typed sizes halfway through, with their carets, and the hover copies.
    double y = 14;
    std::vector<TextLabel*> typed;
    int size = 8;
    for (const char* t : {"TextLabel 8: typing in", "TextLabel 16: typing", "SIZE 24 typing"}) {
        auto l = std::make_unique<TextLabel>(size, 0x86E3A9);
        l->textField->setText(t);
        l->setAnimation(std::make_unique<PrintTextAnimation>());
        typed.push_back(put(std::move(l), 14, y, stage));
        y += size * 1.5 + 6;
        size += 8;
    }
    for (auto* l : typed)
        l->show();
    auto hover = std::make_unique<AnimatedLabel>(16);
    hover->setText("AnimatedLabel hovered");
    hover->setCanChangeState(true);
    put(std::move(hover), 430, 14, stage)->setIsOver(true);
    auto plain = std::make_unique<AnimatedLabel>(16);
    plain->setText("AnimatedLabel at rest");
    put(std::move(plain), 430, 44, stage);
    auto memo = std::make_unique<TextMemo>(3, 24);
    memo->setValue("TextMemo wraps its text on blanks into three lines of twenty-four characters");
    TextMemo* m = put(std::move(memo), 430, 74, stage);
    m->show();

    // Buttons in each state: normal, hover, pressed, disabled.
    y = 150;
    caption(stage, 14, y - 4, "AnimatedButton: normal, hover, pressed, disabled; glow under a 4-frame clip");
    const char* arts[] = {"BtnStart_mc", "BtnAchievements_mc", "BtnMoreGames_mc", "BtnYes_mc"};
    for (int row = 0; row < 2; ++row) {
        for (int state = 0; state < 4; ++state) {
            const char* art = arts[row * 2 + (state % 2)];
            if (row == 1) art = state < 2 ? "BtnMoreGames_mc" : "BtnMainMenu_mc";
            auto b = std::make_unique<AnimatedButton>(row == 0 ? "BtnStart_mc" : art);
            AnimatedButton* p = put(std::move(b), 60 + state * (row == 0 ? 60 : 170), y + 40 + row * 50, stage);
            if (state == 3) p->setEnable(false);
            else p->sprite()->gotoAndStop(state + 1);
        }
    }
    caption(stage, 14, 290, "AnimatedLogo (glow over it), TextButton (caption 0xFFF000 on hover), GuiButton");
    put(std::make_unique<AnimatedLogo>("LogoHaldrun2TM_mc"), 200, 370, stage);
    put(std::make_unique<AnimatedLogo>("LogoRip_mc"), 440, 370, stage);
    for (int state = 0; state < 3; ++state) {
        auto label = std::make_unique<TextLabel>(8);
        label->textField->setText("SKIP");
        auto b = std::make_unique<TextButton>(GuiArt::make("BtnSkip_mc"), std::move(label));
        TextButton* p = put(std::move(b), 560 + state * 75, 330, stage);
        p->sprite()->gotoAndStop(state + 1);
        if (state > 0) p->getLabel()->textField->setTextColor(TextButton::COLOR_OVER);
    }
    const char* hud[] = {"BtnGameQuality_mc", "BtnGameSound_mc", "BtnGameMusic_mc", "BtnGamePause_mc", "BtnGameHelp_mc"};
    for (int i = 0; i < 5; ++i) {
        GuiButton* g = put(std::make_unique<GuiButton>(hud[i]), 560 + i * 23, 370, stage);
        g->sprite()->gotoAndStop(i % 3 + 1);
    }
    caption(stage, 14, 440, "DecorLine frames 1 and 2, ControlItem frames 1-8");
    put(std::make_unique<DecorLine>(1), 14, 456, stage)->scaleX = 0.5;
    put(std::make_unique<DecorLine>(2), 400, 456, stage);
    for (int f = 1; f <= 8; ++f) {
        auto c = std::make_unique<ControlItem>(f);
        c->init("KEY", "W");
        ControlItem* p = put(std::move(c), f <= 4 ? 120 + (f - 1) * 90 : 460 + (f - 5) * 90, 520, stage);
        p->show();
    }
    // The popup over a corner, showing what its dimmer does.
    auto popup = std::make_unique<PopupConfirm>();
    popup->line1 = "You really want to";
    popup->line2 = "quit?";
    PopupConfirm* pop = put(std::move(popup), 0, 0, stage);
    pop->scaleX = pop->scaleY = 0.4;
    pop->x = 480;
    pop->y = 360;
    pop->show();

    stage.enterFrame.add([&] { processor.update(); });
    app.runFrames(12, 28);
    for (auto* l : typed)
        l->textField->text(); // halfway through the longest line
    app.runFrames(40, 28);
    bool ok = app.screenshot(out);
    std::printf("guigallery: %s %s\n", ok ? "wrote" : "could not write", out.c_str());
    keep.clear();
    VorG::reset();
    return ok ? 0 : 1;
}
