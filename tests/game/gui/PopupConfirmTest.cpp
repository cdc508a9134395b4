/*
 * Opens a confirmation popup on a stage, presses its buttons with pointer input and checks what
 * each answer does. open() fills in two lines, shows the popup and runs it until both buttons are
 * in; button() and click() then pick one and press it. The caller's counter is captured by
 * reference, so it has to outlive the popup.
 */
#include "GuiFixture.h"

#include "game/gui/AnimatedButton.h"
#include "game/gui/PopupConfirm.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

#include <memory>

namespace {

class PopupConfirmTest : public GuiFixture {
protected:
    std::unique_ptr<PopupConfirm> open(int& yes) {
        auto p = std::make_unique<PopupConfirm>();
        p->eventYes.addListener([&yes](const VorEvent::Args&) { ++yes; });
        p->line1 = "You really want to";
        p->line2 = "quit?";
        stage.addChild(p.get());
        p->show();
        frame(40); // both lines typed, both buttons in
        return p;
    }
    // Counts only the members that are AnimatedButtons, so the two labels ahead of them are
    // skipped: index 0 is Yes, 1 is No. Gives null when there are too few.
    AnimatedButton* button(PopupConfirm& p, int index) {
        int n = 0;
        for (auto* m : p.members())
            if (auto* b = dynamic_cast<AnimatedButton*>(m))
                if (n++ == index) return b;
        return nullptr;
    }
    // Presses at the button's own origin, turned into stage coordinates, so the stage has to find
    // the target itself beneath the pointer.
    void click(AnimatedButton* b) {
        rt::Point at = b->localToGlobal({0, 0});
        stage.pointerMove(at.x, at.y);
        stage.pointerDown(at.x, at.y);
        stage.pointerUp(at.x, at.y);
    }
};

TEST_F(PopupConfirmTest, ShowsBothLinesThenYesAndNo) {
    int yes = 0;
    auto p = open(yes);
    ASSERT_EQ(p->members().size(), 4u);
    EXPECT_EQ(static_cast<TextLabel*>(p->members()[0])->textField->text(), "You really want to");
    EXPECT_EQ(static_cast<TextLabel*>(p->members()[1])->textField->text(), "quit?");
    EXPECT_LT(button(*p, 0)->x, 400); // yes left of the middle
    EXPECT_GT(button(*p, 1)->x, 400);
    // The dimmer takes the pointer: nothing beneath can be hit.
    EXPECT_EQ(stage.hitTarget(10, 10), static_cast<rt::DisplayObject*>(p->dimmer()));
}

TEST_F(PopupConfirmTest, YesSendsEventYesAndThePopupIsGoneAQuarterSecondLater) {
    int yes = 0;
    auto p = open(yes);
    click(button(*p, 0));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(p->freed());
    // 0.25 s of fade at 35 frames a second: 9 frames.
    frame(8);
    EXPECT_FALSE(p->freed());
    frame();
    EXPECT_TRUE(p->freed());
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_TRUE(p->members().empty());
}

TEST_F(PopupConfirmTest, NoOnlyCloses) {
    int yes = 0;
    auto p = open(yes);
    click(button(*p, 1));
    frame(20);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(p->freed());
}

} // namespace
