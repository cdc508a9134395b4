#include "GuiFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/gui/BackgroundMenu.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

class BackgroundMenuTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        game = std::make_unique<Game>();
        G::game = game.get();
        stage.addChild(game.get());
        game->addChild(&hud); // child 0, as the heads-up display
        backdrop = std::make_unique<BackgroundMenu>();
        game->addChild(backdrop.get());
    }
    void TearDown() override {
        backdrop.reset();
        game.reset();
        G::game = nullptr;
        GuiFixture::TearDown();
    }
    // Runtime frames: the frame event drives the dust.
    void runtimeFrames(int n) {
        for (int i = 0; i < n; ++i)
            stage.dispatchFrame();
    }
    int alive() const {
        int n = 0;
        for (const auto& p : backdrop->pixels())
            n += p.visible;
        return n;
    }

    rt::DisplayObject hud;
    std::unique_ptr<Game> game;
    std::unique_ptr<BackgroundMenu> backdrop;
};

TEST_F(BackgroundMenuTest, ARepeatedShowOrHideDoesNothingAndNeverCallsBack) {
    int calls = 0;
    EXPECT_TRUE(backdrop->isVisible()); // it starts shown
    backdrop->show([&] { ++calls; });
    frame(40);
    EXPECT_EQ(calls, 0);
    backdrop->hide([&] { ++calls; });
    backdrop->hide([&] { calls += 10; });
    frame(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(backdrop->parent(), nullptr);
    backdrop->hide([&] { calls += 100; });
    frame(40);
    EXPECT_EQ(calls, 1);
    backdrop->show([&] { ++calls; });
    EXPECT_EQ(backdrop->parent(), game.get());
    EXPECT_EQ(game->getChildIndex(backdrop.get()), 1); // above the heads-up display
    frame(40);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(backdrop->alpha, 1);
}

TEST_F(BackgroundMenuTest, DustSpawnsEveryThirdFrameWithinItsBoundsAndReusesItsRecords) {
    runtimeFrames(2);
    EXPECT_TRUE(backdrop->pixels().empty());
    runtimeFrames(1);
    ASSERT_EQ(backdrop->pixels().size(), 1u);
    const auto& first = backdrop->pixels()[0];
    EXPECT_NEAR(first.alpha, 0.1, 1e-9); // spawned and drawn in the same frame
    size_t most = 0;
    for (int f = 0; f < 3000; ++f) {
        size_t before = backdrop->pixels().size();
        int aliveBefore = alive();
        runtimeFrames(1);
        // A new record only when every record is alive.
        if (backdrop->pixels().size() > before) {
            EXPECT_EQ(aliveBefore, int(before));
        }
        most = std::max(most, backdrop->pixels().size());
        for (const auto& r : backdrop->dust()->rects()) {
            EXPECT_EQ(r.rgb, 0x86E3A9u);
            EXPECT_GE(r.width, 1);
            EXPECT_LE(r.width, 3);
            EXPECT_GE(r.x, 50);
            EXPECT_LE(r.x, 750);
            EXPECT_LE(r.y, 550);
            EXPECT_LE(r.alpha, 1);
        }
    }
    EXPECT_LT(most, 60u);
    size_t lit = 0; // a speck at opacity 0 or below draws nothing
    for (const auto& p : backdrop->pixels())
        lit += p.visible && p.alpha > 0;
    EXPECT_EQ(backdrop->dust()->rects().size(), lit);
}

TEST_F(BackgroundMenuTest, ASpeckPeaksByItsDistanceFromTheCentreAndFades) {
    int checked = 0;
    for (int f = 0; f < 300; ++f) {
        runtimeFrames(1);
        for (const auto& p : backdrop->pixels()) {
            if (!p.visible || p.toHide || std::abs(p.alpha - 0.1) > 1e-9) continue;
            // Spawned this frame at whole pixels and risen once.
            double y0 = p.y + p.speed;
            EXPECT_EQ(p.x, std::floor(p.x));
            EXPECT_NEAR(y0, std::round(y0), 1e-9);
            EXPECT_GE(y0, 100);
            EXPECT_LE(y0, 550);
            EXPECT_DOUBLE_EQ(p.maxAlpha, 1.5 - std::hypot(p.x - 400, y0 - 300) / 300);
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
    // One speck through its life: rises by 0.1 a frame to its peak, then falls by 0.01 to 0.
    // The pool may grow while we watch, so look the speck up by index every frame.
    int life = 0;
    while (backdrop->pixels()[0].visible && life < 400) {
        runtimeFrames(1);
        ++life;
    }
    EXPECT_LT(life, 400);
}

TEST_F(BackgroundMenuTest, HiddenTheDustStopsAndResumesWhereItWas) {
    runtimeFrames(30);
    backdrop->hide();
    frame(40);
    auto before = backdrop->pixels();
    runtimeFrames(30);
    ASSERT_EQ(backdrop->pixels().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(backdrop->pixels()[i].y, before[i].y);
    backdrop->show();
    runtimeFrames(3);
    EXPECT_GT(alive(), 0);
    bool moved = false;
    for (size_t i = 0; i < before.size(); ++i)
        moved = moved || (before[i].visible && backdrop->pixels()[i].y < before[i].y);
    EXPECT_TRUE(moved);
}

} // namespace
