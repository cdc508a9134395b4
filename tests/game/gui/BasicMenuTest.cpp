/*
 * Checks the base menu screen: when its show and hide callbacks run, what free drops, where
 * makeLabel puts its text and how a fixed set of hint labels is filled and emptied. Screens queue
 * their work on a task manager and frame() lets it advance, so an expectation placed before a
 * frame() sees only what the call itself did. Queued steps and callbacks write to one shared log,
 * which gives their order.
 */
#include "GuiFixture.h"

#include "game/gui/AnimatedLabel.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/TextLabel.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <string>
#include <vector>

namespace {

// A screen that queues two build steps and one hide step, as the screens do.
class StepMenu : public BasicMenu {
public:
    std::vector<std::string>* log;
    // The log is borrowed, and queued steps write through this pointer frames later, so the vector
    // must outlive the menu.
    explicit StepMenu(std::vector<std::string>* l) : log(l) {}
    void show(Callback callback = nullptr) override {
        _tm->addInstantTask([this] { log->push_back("build1"); });
        _tm->addInstantTask([this] { log->push_back("build2"); });
        // The base call comes last, so the callback it queues lands behind both build steps.
        BasicMenu::show(std::move(callback));
    }
    void hide(Callback callback = nullptr) override {
        _tm->addInstantTask([this] { log->push_back("hide1"); });
        BasicMenu::hide(std::move(callback));
    }
};

class BasicMenuTest : public GuiFixture {
protected:
    std::vector<std::string> log;
    // Captures the text by copy, because the callback runs frames after the caller's string is
    // gone.
    BasicElement::Callback note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(BasicMenuTest, ShowOrHideWithoutACallbackQueuesNothing) {
    BasicMenu menu;
    menu.show();
    menu.hide();
    EXPECT_EQ(menu.tm()->size(), 0);
    EXPECT_FALSE(menu.tm()->isStarted());
}

TEST_F(BasicMenuTest, CallbacksRunOnceAfterTheQueuedStepsOneStepAFrame) {
    StepMenu menu(&log);
    menu.show(note("shown"));
    menu.hide(note("hidden"));
    EXPECT_TRUE(log.empty()); // never inside the call
    std::vector<std::vector<std::string>> perFrame;
    // Five queued steps take one frame each. The two extra frames must stay empty, or a callback
    // has run twice.
    for (int i = 0; i < 7; ++i) {
        log.clear();
        frame();
        perFrame.push_back(log);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(perFrame, (std::vector<V>{{"build1"}, {"build2"}, {"shown"}, {"hide1"}, {"hidden"}, {}, {}}));
}

TEST_F(BasicMenuTest, FreeDropsAQueuedCallbackAndTakesTheScreenOffItsParent) {
    StepMenu menu(&log);
    stage.addChild(&menu);
    menu.hide(note("hidden"));
    frame(); // hide1 ran, the callback waits
    menu.free();
    frame(5);
    EXPECT_EQ(log, std::vector<std::string>{"hide1"});
    EXPECT_EQ(menu.parent(), nullptr);
    EXPECT_TRUE(menu.freed());
    // A freed menu still accepts the call, but neither hide1 nor the callback reaches the log, so
    // its size stays 1.
    menu.hide(note("again"));
    frame(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BasicMenuTest, MakeLabelPlacesByAlignmentAndTypesTheText) {
    BasicMenu menu;
    struct Case {
        uint32_t align;
        double expectedX; // the text "ABCD" is 24 pixels wide at size 8
    } cases[] = {{BasicMenu::ALIGN_LEFT, 100}, {BasicMenu::ALIGN_CENTER, 88}, {BasicMenu::ALIGN_RIGHT, 76}};
    // With x at 100 and a width of 24, centring gives 100 - 12 = 88 and right alignment 100 - 24 =
    // 76.
    for (const auto& c : cases) {
        EXPECT_TRUE(menu.makeLabel(100, 50, "ABCD", 8, 0x86E3A9, nullptr, c.align));
        auto* label = dynamic_cast<TextLabel*>(menu.members.back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x, c.expectedX);
        EXPECT_EQ(label->y, 50);
        EXPECT_EQ(label->textField->boxWidth, 34);
        EXPECT_EQ(label->textField->text(), ""); // the typewriter starts from nothing
    }
    frame(5);
    EXPECT_EQ(dynamic_cast<TextLabel*>(menu.members[0])->textField->text(), "ABCD");
    EXPECT_EQ(menu.members.size(), 3u);
}

TEST_F(BasicMenuTest, HintLineShowsAtMostAsManyHintsAsItHasLabels) {
    BasicMenu menu;
    menu.createHints(2);
    ASSERT_EQ(menu.hints().size(), 2u);
    for (auto* h : menu.hints()) {
        EXPECT_FALSE(h->visible);
        EXPECT_EQ(h->y, 300 + 223);
    }
    menu.showHint("first");
    menu.showHint("second");
    // With no hidden label left the third hint is dropped, not queued: ten frames later the first
    // two texts still stand.
    menu.showHint("third"); // both labels are on screen
    frame(10);
    EXPECT_EQ(menu.hints()[0]->text(), "first");
    EXPECT_EQ(menu.hints()[1]->text(), "second");
    // Centred: x = 400 - floor(w / 2) - 2, w = 5 x 6 pixels.
    EXPECT_EQ(menu.hints()[0]->x, 400 - 15 - 2);
}

TEST_F(BasicMenuTest, HideHintCutsAHintStillTypingAndFadesItOut) {
    BasicMenu menu;
    menu.createHints(1);
    menu.showHint("a long hint");
    // One character is typed a frame, so three frames leave the three characters counted below.
    frame(3);
    menu.hideHint();
    frame(30);
    AnimatedLabel* h = menu.hints()[0];
    EXPECT_FALSE(h->visible);
    EXPECT_EQ(h->alpha, 0);
    EXPECT_EQ(h->text().size(), 3u); // typed so far
    menu.showHint("next"); // the label is free again
    EXPECT_TRUE(h->visible);
    EXPECT_EQ(h->alpha, 1);
}

} // namespace
