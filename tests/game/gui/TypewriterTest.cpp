#include "GuiFixture.h"

#include "game/gui/AnimatedLabel.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/TextLabel.h"
#include "game/gui/TextMemo.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class TypewriterTest : public GuiFixture {
protected:
    // A label of the size with a typewriter bound, holding the text.
    std::unique_ptr<TextLabel> label(int size, const std::string& text) {
        auto l = std::make_unique<TextLabel>(size);
        l->setAnimation(std::make_unique<PrintTextAnimation>());
        l->textField->setText(text);
        return l;
    }
    PrintTextAnimation* typer(TextLabel& l) { return static_cast<PrintTextAnimation*>(l.getAnimation()); }
    int calls = 0;
};

TEST_F(TypewriterTest, TextOfNCharactersTakesNFramesAndCallsBackInTheNext) {
    auto l = label(8, "Hello");
    l->show([this] { ++calls; });
    EXPECT_EQ(l->textField->text(), "");
    std::vector<std::string> typed;
    for (int i = 0; i < 5; ++i) {
        frame();
        typed.push_back(l->textField->text());
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"H", "He", "Hel", "Hell", "Hello"}));
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    frame(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TypewriterTest, CyrillicIsTypedACharacterAFrame) {
    auto l = label(8, "Да!");
    l->show();
    frame(2);
    EXPECT_EQ(l->textField->text(), "Да");
}

TEST_F(TypewriterTest, CaretBlocksSitBehindEachNewCharacterByFontSize) {
    struct Case {
        int size;
        double x2;              // x of the third block
        double y, w, h;         // the rectangle drawn
    } cases[] = {{8, 14, 3, 6, 7}, {16, 26, 4, 12, 14}, {24, 38, 8, 16, 15}};
    for (const auto& c : cases) {
        auto l = label(c.size, "abcdef");
        l->show();
        frame(3);
        const auto& caret = typer(*l)->caret();
        ASSERT_EQ(caret.size(), 3u) << c.size;
        EXPECT_EQ(caret[0].x, 2);
        EXPECT_EQ(caret[2].x, c.x2) << c.size;
        // The newest block is drawn at full opacity in the field's colour.
        const auto& rects = l->caretLayer()->rects();
        ASSERT_FALSE(rects.empty());
        const auto& newest = rects.back();
        EXPECT_EQ(newest.x, c.x2);
        EXPECT_EQ(newest.y, c.y);
        EXPECT_EQ(newest.width, c.w);
        EXPECT_EQ(newest.height, c.h);
        for (const auto& r : rects)
            EXPECT_LE(r.alpha, newest.alpha); // older blocks have faded more
        EXPECT_EQ(newest.rgb, 0x7EE1A1u);
    }
}

TEST_F(TypewriterTest, CaretFadesAndTheDrawerStopsOnItsOwn) {
    auto l = label(12, "abc"); // no caret at other sizes
    l->show();
    frame(3);
    EXPECT_TRUE(typer(*l)->caret().empty());
    auto k = label(8, "ab");
    k->show();
    frame(40);
    EXPECT_TRUE(typer(*k)->caret().empty());
    EXPECT_TRUE(k->caretLayer()->rects().empty());
    EXPECT_EQ(processor.size(), 0); // every queue has stopped
}

TEST_F(TypewriterTest, EmptyTextCallsBackAtTheFirstStep) {
    auto l = label(8, "");
    l->show([this] { ++calls; });
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(TypewriterTest, HideWhileTypingStopsWhereItIsAndFadesOut) {
    auto l = label(8, "Hello world");
    l->show([this] { ++calls; });
    frame(4);
    int hidden = 0;
    l->hide([&] { ++hidden; });
    frame(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(l->textField->text(), "Hell");
    EXPECT_EQ(l->alpha, 0);
    EXPECT_FALSE(l->visible);
    // Shown again, it types what the field holds and stays invisible until the owner
    // puts the opacity back.
    l->show();
    frame(10);
    EXPECT_EQ(l->textField->text(), "Hell");
    EXPECT_EQ(l->alpha, 0);
}

TEST_F(TypewriterTest, LabelShownWhileShownIsIgnoredAndResetAllowsTypingAgain) {
    auto l = label(8, "ab");
    l->show();
    frame(5);
    l->show([this] { ++calls; });
    frame(5);
    EXPECT_EQ(calls, 0);
    l->reset();
    EXPECT_EQ(l->textField->text(), "");
    l->textField->setText("xyz");
    l->show([this] { ++calls; });
    frame(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(l->textField->text(), "xyz");
}

TEST_F(TypewriterTest, BoundToAnythingButALabelItDoesNothing) {
    rt::DisplayObject other;
    PrintTextAnimation p;
    p.init(&other);
    EXPECT_FALSE(p.initialized());
    p.show([this] { ++calls; });
    frame(3);
    EXPECT_EQ(calls, 0);
    AnimatedLabel a;
    a.setText("ok");
    a.setAnimation(std::make_unique<PrintTextAnimation>());
    a.show([this] { ++calls; });
    frame(3);
    EXPECT_EQ(a.text(), "ok");
    EXPECT_EQ(calls, 1);
}

// The wrap of memo lines: blanks split words, a line keeps its trailing blank, a line
// filled exactly is closed at once, a word longer than a line stands alone, the surplus
// beyond the lines is dropped.
TEST(TextMemoWrap, Cases) {
    struct Case {
        const char* text;
        int length, lines;
        std::vector<std::string> expected;
        int used;
    } cases[] = {
        {"one two three", 16, 3, {"one two three ", "", ""}, 1},
        {"aaaa bbbb cccc", 10, 3, {"aaaa bbbb ", "cccc ", ""}, 2},          // exactly full: closed at once
        {"aaaa bbbbb cc", 10, 3, {"aaaa ", "bbbbb cc ", ""}, 2},            // "aaaa bbbbb " would be 11
        {"abcdefghijklmnop x", 8, 3, {"", "abcdefghijklmnop ", "x "}, 3},   // long first word: empty first line
        {"a b c d e f g h", 4, 2, {"a b ", "c d "}, 2},                     // the surplus is lost
        {"a  b", 16, 2, {"a  b ", ""}, 1},                                  // two blanks make an empty word
        {"", 16, 2, {" ", ""}, 1},                                          // one empty word
        {"один два три", 9, 2, {"один два ", "три "}, 2},                    // characters, not bytes
    };
    for (const auto& c : cases) {
        int used = -1;
        EXPECT_EQ(TextMemo::wrap(c.text, c.length, c.lines, used), c.expected) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST_F(TypewriterTest, MemoTypesItsLinesOneAfterTheOtherAndCallsBackAfterTheLastPause) {
    TextMemo memo(3, 10);
    memo.setValue("aaaa bbbb cccc");
    EXPECT_EQ(memo.numLines(), 2);
    memo.show([this] { ++calls; });
    frame(2);
    EXPECT_EQ(memo.label(0)->textField->text(), "a"); // typing
    EXPECT_EQ(memo.label(1)->textField->text(), "");  // its turn has not come
    int n = framesUntil([&] { return calls > 0; });
    // Three lines, each a step and a pause of 0.1 s (4 frames at 35 per second), then the callback.
    EXPECT_EQ(2 + n, 3 * (1 + 4) + 1);
    EXPECT_EQ(memo.label(1)->textField->text().substr(0, 1), "c");
    memo.setValue("new");
    EXPECT_EQ(memo.label(0)->textField->text(), ""); // emptied at once
}

} // namespace
